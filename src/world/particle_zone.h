// ParticleZone: an effect (blood, dust) that only belongs where it touches its main collider.
// On its first frame it collects every collider within `radius` of its position; when the main
// collider is not among them, the zone component removes itself.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace qb {

class ParticleZone : public Component {
    QB_COMPONENT(ParticleZone)
  public:
    ParticleZone() = default;

    // --- Template settings (not saved) ---
    float radius = 0.3f;
    Ref<Collider> mainCollider;

    // --- Runtime (rebuilt on load, never copied) ---
    std::vector<Ref<Collider>> colliders;

    void Start() override;
};

}  // namespace qb
