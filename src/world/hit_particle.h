// HitParticle: the hit effect of scenery that has no PhysicalBehaviour. It does nothing by
// itself: a bullet that hits such an object spawns `particle` at the hit point, facing along
// the hit normal.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace qb {

class HitParticle : public Component {
    QB_COMPONENT(HitParticle)
  public:
    HitParticle() = default;

    // --- Template settings (not saved) ---
    std::string particle;  // effect template
};

}  // namespace qb
