/*
 * Spawns an effect at a collision's first contact point when the impact is fast enough.
 */
#include "world/ground_collision_particle.h"

#include "platform/core/scene.h"

namespace qb {

void GroundCollisionParticle::OnCollisionEnter(const Collision& collision) {
    if (collisionParticle.empty() || collision.contacts.empty()) return;
    // Both sides are squared speeds, so the default 5 means faster than about 2.24.
    if (!(collision.relativeVelocity.LengthSquared() > collisionForce)) return;
    scene().Instantiate(collisionParticle, collision.contacts.front().point, 0);
}

}  // namespace qb
