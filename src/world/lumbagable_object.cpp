/*
 * Looks the collider up once at creation; GetCollider then reads the stored reference.
 */
#include "world/lumbagable_object.h"

#include "platform/core/game_object.h"

namespace qb {

void LumbagableObject::Awake() {
    _collider = gameObject().GetComponent<Collider>();
}

}  // namespace qb
