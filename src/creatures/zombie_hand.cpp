/*
 * Turns a hard enough touch of one chosen collider into a bite and an infection. The two effects
 * are independent: the wound needs a living part with a wound component, the infection only an
 * entity connection.
 */
#include "creatures/zombie_hand.h"

#include "creatures/entity_connection.h"
#include "creatures/living_behaviour.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "world/utility.h"

namespace qb {

void ZombieHand::OnCollisionEnter(const Collision& collision) {
    Collider* hand = handCollider.Get();
    // The wound opens at the first contact point, so an empty contact list must stop here.
    if (!hand || collision.otherCollider.Get() != hand || collision.contacts.empty()) return;
    // An impulse equal to the threshold still counts: at 5, 5.0 bites and 4.9 does not.
    if (Utility::Impulse(collision) < infectionThreshold) return;
    GameObject* other = collision.gameObject.Get();
    if (!other) return;
    if (auto* living = other->GetComponent<LivingBehaviour>()) {
        if (WoundBehaviour* wounds = living->woundBehaviour.Get()) {
            Random& random = scene().random();
            Vec2 radius{static_cast<float>(random.Range(4, 8)),
                        static_cast<float>(random.Range(5, 9))};
            wounds->CreateWound(collision.contacts.front().point, radius, WoundType::Wound, false,
                                nullptr, 0.2f, 0.55f);
        }
    }
    if (auto* connection = other->GetComponent<EntityConnection>())
        connection->InfectZombie(connection);
}

}  // namespace qb
