// RaycastController: the pointer ray. Each press casts a zero-length ray at the pointer's world
// point and forwards the press to the object it lands on: the context menu's press count
// (PhysicalBehaviour::ContextClick), activation with the interact tool, and wire removal.
//
// Pick rule: of everything under the pointer (physics layer 2 is never picked) the topmost
// drawn object wins: highest sorting layer, then sorting order, then the newest object. Objects
// without a picture lie below every drawn one.
//
// Invariants:
// - `hit` is the last ray's result; its object is a handle, empty when the ray hit nothing.
// - detectedObject is the PhysicalBehaviour pressed, cleared when the press ends.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/core/static_state.h"

namespace qb {

class PhysicalBehaviour;

struct PointerHit {
    Ref<GameObject> object;  // the hit body's object (the collider's when it has no body)
    Vec2 point;
    Vec2 normal;
    explicit operator bool() const { return static_cast<bool>(object); }
};

class RaycastController : public SceneService<RaycastController> {
    QB_COMPONENT(RaycastController)
  public:
    static constexpr float kRayDistance = 10;
    static constexpr int kIgnoredLayer = 2;

    RaycastController() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    static inline SceneStatic<PointerHit> hit;
    static inline SceneStatic<Ref<PhysicalBehaviour>> detectedObject;

    // Casts the pointer ray at the pointer's world point; stores the topmost hit in `hit` and
    // returns it.
    static PointerHit UseRaycast(Scene& scene);
    // Every object under the pointer, topmost first (one entry per object).
    static std::vector<PointerHit> HitArray(Scene& scene);
    // The same pick at any world point.
    static std::vector<PointerHit> HitsAt(Scene& scene, Vec2 worldPoint);

    void Update() override;
};

}  // namespace qb
