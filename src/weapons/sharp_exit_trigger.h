// SharpExitTrigger: a trigger at a blade's tip that paints an exit wound where the tip comes
// out of a creature's body part: while the blade is stuck in a creature, every solid collider
// that leaves the trigger gets one wound on its surface nearest the tip, once per piercing.
//
// Invariants:
// - exitedColliders and damageRadius are empty while connectedLiving is none.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Collider;
class LivingBehaviour;

class SharpExitTrigger : public Component {
    QB_COMPONENT(SharpExitTrigger)
  public:
    SharpExitTrigger() = default;
    SharpExitTrigger(const SharpExitTrigger& other) : Component(other) {}

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<LivingBehaviour> connectedLiving;  // the part being pierced, or none
    std::vector<Vec2> damageRadius;        // wound sizes, pixels (half-axes)
    std::vector<Ref<Collider>> exitedColliders;

    void InitializeConnected(LivingBehaviour* livingBehaviour, const std::vector<Vec2>& radius);
    void ClearConnected();

    void OnTriggerExit(const TriggerContact& contact) override;
};

}  // namespace qb
