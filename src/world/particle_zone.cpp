/*
 * Gathers the overlapping colliders once, then looks for the main one among them.
 */
#include "world/particle_zone.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"

namespace qb {

void ParticleZone::Start() {
    colliders.clear();
    for (Collider* collider :
         scene().System<PhysicsWorld>().OverlapCircleAll(transform().position(), radius))
        colliders.emplace_back(collider);
    bool touchesMain = std::any_of(colliders.begin(), colliders.end(), [&](const Ref<Collider>& c) {
        // The null test keeps an unset main collider from matching an empty reference, so such a
        // zone is removed.
        return !mainCollider.IsNull() && c == mainCollider;
    });
    if (!touchesMain) scene().Destroy(*this);
}

}  // namespace qb
