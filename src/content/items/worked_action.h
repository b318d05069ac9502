// WorkedAction: a gun whose action is worked by hand after every shot (a pump shotgun's
// fore-end, a bolt rifle's bolt). A moment after the shot the action is heard (the gun's reload
// sound) and the spent case flies out, rather than at the shot as a self-loading gun throws it.
// Bound to the gun's onShoot.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class WeaponBehaviour;

class WorkedAction : public Component {
    QB_COMPONENT(WorkedAction)
  public:
    WorkedAction() = default;

    float delay = 0.3f;           // seconds of game time from the shot to the action
    Ref<WeaponBehaviour> weapon;  // found on the same object when left empty

    // Starts the action; a second shot before it ends starts another.
    void Work();

    void Awake() override;

  private:
    Sequence WorkSequence();
};

}  // namespace qb
