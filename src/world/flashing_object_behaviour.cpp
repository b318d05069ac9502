#include "world/flashing_object_behaviour.h"

namespace qb {

// Started on enable: a deactivated object's sequences stop, so it starts again when shown.
void FlashingObjectBehaviour::OnEnable() {
    StartSequence(Flash());
}

Sequence FlashingObjectBehaviour::Flash() {
    for (;;) {
        co_await WaitSeconds{flashTime};
        if (GameObject* target = objectToFlash.Get()) target->SetActive(false);
        co_await WaitSeconds{kDarkSeconds};
        if (GameObject* target = objectToFlash.Get()) target->SetActive(true);
    }
}

}  // namespace qb
