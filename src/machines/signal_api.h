// SignalAPI: how a pulse travels. A pulse goes one step, from the object a signal cable was
// started on to the object where it ended, and each pulse toggles its target: an ordinary target
// is activated once, a toggle-capable one starts (or stops) repeating its activation.
//  - A target reached by several cables of one pulse is activated once; every cable glows.
//  - A cable whose target has no Interactable is passed over and does not glow.
#pragma once

namespace qb {

class Interactable;
class PhysicalBehaviour;

namespace SignalAPI {
// Sends one pulse along the signal cables started on `source`.
void CreateSignal(PhysicalBehaviour& source);
// Delivers one pulse to a target: TurnToggle when it can toggle, else Interact; then flips
// isActivatedByWire.
void CreateDirectlySignal(Interactable& interactable);
}  // namespace SignalAPI

}  // namespace qb
