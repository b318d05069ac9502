// TracerStreak: the glowing streak of a tracer round. Fly() sends it from the muzzle to the hit
// point in 0.1 s of real time (so slow motion still shows a quick streak), then it stays at the
// hit point for 1 s and removes itself. Its LineRenderer, if any, is drawn as a short tail behind
// the head, never reaching back past the muzzle.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace qb {

class TracerStreak : public Component {
    QB_COMPONENT(TracerStreak)
  public:
    static constexpr float kFlightSeconds = 0.1f;    // real time from muzzle to hit point
    static constexpr float kLingerSeconds = 1.0f;    // real time at the hit point
    static constexpr float kCatchUpSeconds = 0.15f;  // the tail shrinks into the head meanwhile

    TracerStreak() = default;

    // --- Template settings (not saved) ---
    float tailLength = 1.2f;  // world units of glowing tail behind the head

    // Starts the flight from `from` to `to` (world); the streak is placed at `from`.
    void Fly(Vec2 from, Vec2 to);
    // The flight's start and end.
    Vec2 start() const { return start_; }
    Vec2 end() const { return end_; }

  private:
    Sequence Flight();
    void DrawTail();

    // --- Runtime (rebuilt on load, never copied) ---
    Vec2 start_, end_;
};

}  // namespace qb
