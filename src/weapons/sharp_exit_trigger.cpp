// Exit wounds where a blade's tip comes out; see sharp_exit_trigger.h.
#include "weapons/sharp_exit_trigger.h"

#include <algorithm>

#include "creatures/living_behaviour.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace qb {

void SharpExitTrigger::InitializeConnected(LivingBehaviour* livingBehaviour,
                                           const std::vector<Vec2>& radius) {
    // From here on OnTriggerExit may paint wounds; the sizes are copied, so clearing them leaves
    // the caller's list alone.
    connectedLiving = livingBehaviour;
    damageRadius = radius;
}

// Called by SharpConnector when a blade is let go. Forgetting the exited colliders lets the next
// piercing mark them again.
void SharpExitTrigger::ClearConnected() {
    connectedLiving = nullptr;
    damageRadius.clear();
    exitedColliders.clear();
}

void SharpExitTrigger::OnTriggerExit(const TriggerContact& contact) {
    // Events from any other collider say nothing about the tip.
    if (contact.ownCollider.Get() != gameObject().GetComponent<Collider>()) return;
    LivingBehaviour* living = connectedLiving.Get();
    auto* leaving = dynamic_cast<Collider*>(contact.collider.Get());
    if (!living || !leaving || leaving->isTrigger() || damageRadius.empty()) return;
    // A blade sliding back and forth can leave the same collider repeatedly; only the first exit
    // counts.
    if (std::any_of(exitedColliders.begin(), exitedColliders.end(),
                    [&](const Ref<Collider>& c) { return c.Get() == leaving; }))
        return;
    WoundBehaviour* wounds = living->woundBehaviour.Get();
    if (!wounds) return;
    // The list is known to be non-empty here; with three sizes the index is 0, 1 or 2.
    const int r = scene().random().Range(0, static_cast<int>(damageRadius.size()));
    // The tip may be a step's travel past the surface by now: the wound goes on the surface.
    wounds->CreateWound(leaving->ClosestPoint(transform().position()),
                        damageRadius[static_cast<size_t>(r)], WoundType::Wound, true, nullptr, 0.2f,
                        0.55f);
    // Recorded only once a wound was made, so an exit skipped above does not use up the collider's
    // turn.
    exitedColliders.emplace_back(*leaving);
}

}  // namespace qb
