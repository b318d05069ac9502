// ShakeManager: the camera shake of explosions and gunfire. Shake() starts a shake of a given
// intensity (world units) and duration (seconds of game time); while it lasts, the offset is a
// fresh random point of the square -k*intensity..k*intensity each frame, k falling along
// intensityCurve over the shake's progress. The camera adds Offset() to its resting place.
//
// Invariants:
// - Nothing shakes while the world is paused or the shake setting is off.
// - With checkDistance, a source farther than twice the orthographic size from the camera
//   does not shake it.
// - When no shake time is left the offset is the resting one (originalLocalPosition).
// - One per scene: a second manager destroys itself.
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/scene_service.h"
#include "platform/render/animation_curve.h"

namespace qb {

class ShakeManager : public SceneService<ShakeManager> {
    QB_COMPONENT(ShakeManager)
  public:
    ShakeManager() { destroyDuplicates = true; }

    // --- Template settings (not saved) ---
    float shakeDuration = 0.5f;   // seconds, used when Shake is given none
    float shakeIntensity = 0.5f;  // world units, used when Shake is given none
    AnimationCurve intensityCurve;

    // --- Runtime (rebuilt on load, never copied) ---
    Vec3 originalLocalPosition;  // the resting offset
    float currentShakeTime = 0;  // seconds left

    // Starts a shake; see the banner for when it does nothing. A positive intensity or
    // duration replaces the stored one.
    void Shake(float intensity, float duration, bool checkDistance,
               std::optional<Vec2> targetPosition = std::nullopt);
    // This frame's offset from the camera's resting place.
    Vec2 Offset() const { return offset_; }

    void Start() override;
    void Update() override;

  private:
    // --- Runtime (rebuilt on load, never copied) ---
    Vec2 offset_;
    float startedDuration_ = 0;
};

}  // namespace qb
