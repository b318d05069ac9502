// HoppingGait: how a creature without legs gets about. While its walk or run animation plays it
// hops the way it faces each time it stands on something again, the run farther and higher; the
// animation only rocks the body, the hops carry it.
//
// Invariants:
// - Lives on the object that carries the creature's HumanoidBehaviour and pushes that object's
//   rigid body; nothing happens while the creature is dead, knocked out, dragged, jumping or
//   off the ground.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class HoppingGait : public Component {
    QB_COMPONENT(HoppingGait)
  public:
    HoppingGait() = default;

    // --- Template settings (not saved) ---
    Vec2 walkHop{1.4f, 2.2f};  // velocity a walking hop starts with: forward, up, units/s
    Vec2 runHop{2.8f, 2.6f};   // the same for a run
    int runAnimationID = 19;   // the creature's run; its walk is HumanoidBehaviour's

    // Game seconds the creature stands between two hops.
    static constexpr float kRestSeconds = 0.08f;

    void FixedUpdate() override;

  private:
    // --- Runtime (rebuilt on load, never copied) ---
    double groundedSince_ = -1;  // game time it last came to stand, < 0 while off the ground
};

}  // namespace qb
