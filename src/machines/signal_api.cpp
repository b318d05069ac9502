#include "machines/signal_api.h"

#include <algorithm>
#include <vector>

#include "machines/signal_cable_behaviour.h"
#include "machines/wire_behaviour.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"

namespace qb {

void SignalAPI::CreateDirectlySignal(Interactable& interactable) {
    if (interactable.canBeToggle)
        interactable.TurnToggle();
    else
        interactable.Interact();
    interactable.isActivatedByWire = !interactable.isActivatedByWire;
}

void SignalAPI::CreateSignal(PhysicalBehaviour& source) {
    if (source.connectedWires.empty()) return;
    // Objects already reached by this pulse; kept sorted for the lookups of a big network.
    std::vector<const GameObject*> reached;
    // A target may start or destroy cables when activated: walk a copy of the list.
    std::vector<Ref<Component>> cables = source.connectedWires;
    for (const Ref<Component>& entry : cables) {
        auto* wire = static_cast<WireBehaviour*>(entry.Get());
        if (!wire || !wire->isSignal) continue;
        PhysicalBehaviour* second = wire->secondConnectionBehaviour.Get();
        if (!second) continue;
        const GameObject* target = &second->gameObject();
        SignalCableBehaviour* glow = wire->signalCableBehaviour.Get();
        auto at = std::lower_bound(reached.begin(), reached.end(), target);
        if (at != reached.end() && *at == target) {
            if (glow) glow->TurnLight();
            continue;
        }
        Interactable* interactable = target->GetComponent<Interactable>();
        if (!interactable) continue;
        reached.insert(at, target);
        CreateDirectlySignal(*interactable);
        if (glow) glow->TurnLight();
    }
}

}  // namespace qb
