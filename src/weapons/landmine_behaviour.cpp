// The landmine's pressure plate; see landmine_behaviour.h.
#include "weapons/landmine_behaviour.h"

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/bomb_behaviour.h"

namespace qb {

void LandmineBehaviour::OnTriggerEnter(const TriggerContact& contact) {
    auto* other = dynamic_cast<Collider*>(contact.collider.Get());
    if (!other || other->isTrigger()) return;
    // The bomb reference is a member of this plate and is read after this call, so the order
    // relies on Destroy leaving the component usable until the method returns.
    scene().Destroy(gameObject());
    if (BombBehaviour* bomb = bombBehaviour.Get()) bomb->Interact();
}

}  // namespace qb
