/*
 * Runs single activations and the repeating sequence that TurnToggle starts and stops, which
 * activates through Interact as well.
 */
#include "world/interactable.h"

#include "platform/core/game_object.h"

namespace qb {

void Interactable::Interact() {
    if (!gameObject().activeInHierarchy() || gameObject().isDestroyQueued()) return;
    onInteract.Invoke();
    // Flipped after the event, so listeners still read the state from before this activation.
    if (hasActivationState) isActivated = !isActivated;
}

void Interactable::TurnToggle() {
    isToggle = !isToggle;
    if (!isToggle) {
        if (toggleCoroutine != 0) StopSequence(toggleCoroutine);
        toggleCoroutine = 0;
        return;
    }
    // RepeatActivation waits before its first activation, so the immediate one is made here.
    Interact();
    toggleCoroutine = StartSequence(RepeatActivation());
}

Sequence Interactable::RepeatActivation() {
    for (;;) {
        co_await WaitSeconds{toggleCooldown};
        if (isToggle) Interact();
    }
}

}  // namespace qb
