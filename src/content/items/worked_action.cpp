// Hand-worked gun actions; see worked_action.h.
#include "content/items/worked_action.h"

#include "platform/core/game_object.h"
#include "weapons/weapon_behaviour.h"

namespace qb {

void WorkedAction::Awake() {
    // A weapon assigned beforehand is kept.
    if (!weapon) weapon = gameObject().GetComponent<WeaponBehaviour>();
}

void WorkedAction::Work() {
    StartSequence(WorkSequence());
}

Sequence WorkedAction::WorkSequence() {
    co_await WaitSeconds{delay};
    // Read after the wait, so a gun that is gone by then makes no sound and throws no case.
    if (WeaponBehaviour* gun = weapon.Get()) {
        gun->PlayReloadSound();
        gun->PlaySleeveParticle();
    }
}

}  // namespace qb
