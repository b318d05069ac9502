// WorldFloor: the depth below which nothing is kept. A map whose ground ends somewhere lets
// things thrown past it fall; every few physics steps, any object whose dynamic body has sunk
// below `depth` is removed the way deleting it from its menu does (objects that are only
// hidden instead of destroyed are hidden), after the late-bound listeners heard of it, so
// nothing falls for ever or costs physics time out of sight.
//
// Invariants:
// - An object is removed once: a hidden one is no longer active, a destroyed one is gone at
//   the end of the frame.
// - removedCount counts the objects removed since the scene began.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/late_bound.h"

namespace qb {

class WorldFloor : public Component {
    QB_COMPONENT(WorldFloor)
  public:
    static constexpr int kCheckEverySteps = 10;  // 0.2 s of game time

    WorldFloor() = default;

    // Told of every object about to be removed for falling out of the world (creatures count
    // a living one as killed).
    static inline LateBoundList<void(GameObject& fallen)> onFellOutOfWorld;

    // --- Template settings (not saved) ---
    float depth = -50;  // world y of the floor

    // --- Runtime (rebuilt on load, never copied) ---
    int removedCount = 0;

    // Removes every object whose dynamic body lies below the floor now.
    void RemoveFallen();

    void FixedUpdate() override;

  private:
    int stepsUntilCheck_ = kCheckEverySteps;
};

}  // namespace qb
