// LandmineBehaviour: the pressure plate of a landmine, on its own trigger object under the
// mine. The first solid collider that enters the trigger removes the plate and activates the
// mine's bomb, which goes off after its own fuse; trigger colliders (drag handles, zones,
// other plates) pass through without setting it off.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class BombBehaviour;

class LandmineBehaviour : public Component {
    QB_COMPONENT(LandmineBehaviour)
  public:
    LandmineBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<BombBehaviour> bombBehaviour;  // the mine's bomb

    void OnTriggerEnter(const TriggerContact& contact) override;
};

}  // namespace qb
