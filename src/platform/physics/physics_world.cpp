/*
 * Checks the arguments of the physics calls and hands them to PhysicsWorldState, which does the
 * work on the Box2D world. Layer numbers and gravity are tested here and not again further down.
 * The scene's step arrives as BeforeStep, Step and AfterStep and is passed on with the tunable
 * iteration counts.
 */
#include "platform/physics/physics_world.h"

#include <string>

#include "platform/core/log.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_state.h"
#include "platform/physics/rolling_resistance.h"

namespace qb {
namespace {
bool ValidLayer(int layer) {
    return layer >= 0 && layer < kPhysicsLayerCount;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : state_(std::make_unique<PhysicsWorldState>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return FromB2(state_->world().GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // A NaN or infinity let through here would spread into the velocities of awake dynamic bodies
    // at the next step.
    if (!IsFinite(gravity)) {
        Log::Warning("Physics: a non-finite gravity was ignored");
        return;
    }
    state_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Warning("Physics: layer collision for layers " + std::to_string(layerA) + " and " +
                     std::to_string(layerB) + " ignored; layers are 0 to 31");
        return;
    }
    state_->SetLayerCollision(layerA, layerB, collide);
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    // A layer outside 0 to 31 gives false, the same answer as a pair that does not collide.
    return ValidLayer(layerA) && ValidLayer(layerB) &&
           state_->filter().LayersCollide(layerA, layerB);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    state_->SetIgnored(a, b, ignore);
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    return state_->filter().IsIgnored(ColliderPair::Of(a.handle(), b.handle()));
}

void PhysicsWorld::OnLayerChanged(GameObject& object) {
    std::vector<Collider*> colliders;
    object.GetComponents(colliders);
    for (Collider* c : colliders) PhysicsGlue::RefreshFilter(*c);
}

void PhysicsWorld::SyncTransforms() {
    state_->SyncTransforms();
}

void PhysicsWorld::BeforeStep(float dt) {
    state_->BeforeStep(dt);
}
void PhysicsWorld::Step(float dt) {
    state_->Step(dt, velocityIterations, positionIterations);
    // Runs after the solver because its limit for a contact comes from the normal impulse of this
    // very step.
    ApplyRollingResistance(state_->world(), rollingResistance);
}
void PhysicsWorld::AfterStep(float dt) {
    state_->AfterStep(dt);
}

}  // namespace qb
