// ZombieHand: given to an infected arm. A firm touch of its grabbing collider bites whatever
// living part it meets and passes the infection on.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Collider;

class ZombieHand : public Component {
    QB_COMPONENT(ZombieHand)
  public:
    ZombieHand() = default;

    // --- Template settings (not saved) ---
    Ref<Collider> handCollider;    // only contacts of this collider count
    float infectionThreshold = 5;  // smallest impulse that bites

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace qb
