// GroundCollisionParticle: spawns an effect where the object hits something hard enough. The
// squared relative speed of the contact must exceed `collisionForce`.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace qb {

class GroundCollisionParticle : public Component {
    QB_COMPONENT(GroundCollisionParticle)
  public:
    GroundCollisionParticle() = default;

    // --- Template settings (not saved) ---
    std::string collisionParticle;  // effect template
    float collisionForce = 5;       // compared with the squared relative speed

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace qb
