/*
 * Steers a shell in flight and ends that flight on its first contact. Awake() finds the body that
 * FixedUpdate() turns along its velocity until isCollided is set. The collision handler passes the
 * impact on to the charge, while an optional timer removes shells independently of any impact.
 */
#include "weapons/projectile_behaviour.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slider_joint.h"
#include "platform/render/particle_system.h"
#include "weapons/explosive_charge.h"
#include "world/action_manager.h"

namespace qb {

void ProjectileBehaviour::Awake() {
    collider = gameObject().GetComponent<Collider>();
    rigidbody = gameObject().GetComponent<Rigidbody>();
}

void ProjectileBehaviour::Start() {
    if (deletingByTime) StartSequence(DeleteByTime());
}

Sequence ProjectileBehaviour::DeleteByTime() {
    co_await WaitSeconds{kLifetimeSeconds};
    // Checked once, when the wait ends: a shell still in its launcher is spared for good, as no
    // new countdown starts here.
    if (gameObject().GetComponent<SliderJoint>()) co_return;
    if (ActionManager* registry = ActionManager::Instance) registry->RemoveFromHash(gameObject());
    scene().Destroy(gameObject());
}

void ProjectileBehaviour::FixedUpdate() {
    if (isCollided) return;
    Rigidbody* body = rigidbody.Get();
    if (!body) return;
    const Vec2 velocity = body->velocity();
    // Near zero speed the velocity has no useful direction, and atan2(0, 0) would snap the shell
    // to a heading of 0.
    if (velocity.LengthSquared() < 1e-10f) return;
    const float heading = std::atan2(velocity.y, velocity.x) * kRadToDeg;
    // Flying straight up, the heading is 90: a nose on the up axis needs rotation 0, one on the
    // right axis needs 90.
    body->SetRotation(upSide ? heading - 90.0f : heading);
}

void ProjectileBehaviour::OnCollisionEnter(const Collision&) {
    if (isCollided) return;
    if (isExplodeOnCollision) {
        if (ExplosiveCharge* charge = bombBehaviour.Get()) charge->Interact();
        for (const Ref<ParticleSystem>& trail : particlesList)
            if (ParticleSystem* emitter = trail.Get()) {
                // A looping emitter would go on smoking after it is detached.
                emitter->main.loop = false;
                emitter->Detach();
            }
    }
    // Set even when the shell does not explode on impact, so that it can tumble freely afterwards.
    isCollided = true;
}

}  // namespace qb
