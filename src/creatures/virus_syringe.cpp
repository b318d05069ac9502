/*
 * Brings a virus into a creature in two timed steps: OnEnable schedules CheckConditions, which
 * starts Injection, which waits and then acts by virusType. InjectInto stores the entry point in
 * the part's own space, and EntryPosition turns it back into a world point.
 */
#include "creatures/virus_syringe.h"

#include "creatures/entity_connection.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

VirusSyringe::VirusSyringe() {
    // The name must match the string OnEnable hands to Invoke.
    RegisterMethod("CheckConditions", &VirusSyringe::CheckConditions);
}

Vec2 VirusSyringe::EntryPosition() const {
    if (const GameObject* point = enterPoint.Get()) return point->transform().position();
    if (hasLocalEntry) return transform().TransformPoint(localEntry);
    return transform().position();
}

SyringeEffect& VirusSyringe::InjectInto(GameObject& part) const {
    // Where the needle's entry point is now, fixed in the pierced part.
    Vec2 entry = part.transform().InverseTransformPoint(EntryPosition());
    // enterPoint is not passed on, so EntryPosition on the copy falls through to localEntry.
    return AddInjected<VirusSyringe>(part, [&](VirusSyringe& copy) {
        copy.virusType = virusType;
        copy.knockoutTime = knockoutTime;
        copy.hasLocalEntry = true;
        copy.localEntry = entry;
    });
}

void VirusSyringe::OnEnable() {
    Invoke("CheckConditions", kCheckDelay);
}

void VirusSyringe::CheckConditions() {
    if (!Connection() || !gameObject().activeInHierarchy()) return;
    // The world point is taken now and passed by value; later movement does not change it.
    StartSequence(Injection(EntryPosition()));
}

Sequence VirusSyringe::Injection(Vec2 entry) {
    co_await WaitSeconds{kInjectionSeconds};
    EntityConnection* self = Connection();
    if (!self) co_return;
    switch (virusType) {
        case VirusType::Knockout:
            // With the default {12, 20} this gives 12 to 19 seconds.
            self->Knockout(self, scene().random().Range(knockoutTime[0], knockoutTime[1]));
            break;
        case VirusType::Zombie:
            self->InfectZombie(self);
            break;
        case VirusType::Acid:
            self->CorrodeSkin(self, Vec3{entry.x, entry.y, 0});
            break;
    }
}

}  // namespace qb
