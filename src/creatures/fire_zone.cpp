#include "creatures/fire_zone.h"

#include "creatures/fire_damage.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace qb {

void FireZone::OnTriggerEnter(const TriggerContact& contact) {
    Ignite(contact);
}

// Staying counts too: an object whose cooldown ran out inside the fire catches again.
void FireZone::OnTriggerStay(const TriggerContact& contact) {
    Ignite(contact);
}

void FireZone::Ignite(const TriggerContact& contact) {
    GameObject* other = contact.gameObject.Get();
    if (!other) return;
    FireDamage* fire = other->GetComponent<FireDamage>();
    if (!fire) {
        // A collider on a child of the body: the fire belongs to the body's object.
        auto* collider = dynamic_cast<Collider*>(contact.collider.Get());
        Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
        if (body) fire = body->gameObject().GetComponent<FireDamage>();
    }
    if (fire && !fire->isBurning) fire->StartBurning();
}

}  // namespace qb
