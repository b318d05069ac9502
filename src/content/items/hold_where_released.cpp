/*
 * Zeroes both the linear and angular velocity of the object's Rigidbody, and does nothing when
 * there is none.
 */
#include "content/items/hold_where_released.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace qb {

void HoldWhereReleased::Stop() {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    if (!body) return;
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
}

}  // namespace qb
