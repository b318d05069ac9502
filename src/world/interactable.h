// Interactable: makes an object activatable, by the interact tool, the context menu, the drag
// tool's buttons, a hand or a wire signal. The device components register what activation does
// on `onInteract` in their templates.
//  - Interact() is one activation; it does nothing while the object is inactive in the
//    hierarchy (not even the event).
//  - TurnToggle() switches auto-repeat: one activation at once, then one every
//    `toggleCooldown` seconds of game time until it is switched off again.
//  - isActivated and isToggle are independent states.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace qb {

class Interactable : public Component {
    QB_COMPONENT(Interactable)
  public:
    Interactable() = default;

    // --- Template settings (not saved) ---
    bool hasActivationState = true;  // each activation flips isActivated
    bool canBeToggle = false;        // supports auto-repeat; wires and the toggle button use it
    float toggleCooldown = 0.1f;     // seconds of game time between repeats
    Event onInteract;

    // --- Saved state ---
    bool isActivated = false;
    bool isActivatedByWire = false;  // flipped by every wire signal that reaches the object
    bool isToggle = false;           // auto-repeat is running

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence toggleCoroutine;  // the running repeat, 0 when none

    void Interact();
    void TurnToggle();

  private:
    Sequence RepeatActivation();
};

}  // namespace qb
