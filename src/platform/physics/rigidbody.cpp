/*
 * Ties a component to its Box2D body, which exists only between CreateBody and DestroyBody. The
 * settings outlast the body, `motion_` carries velocity and wakefulness while there is none, and
 * `live_` holds what belongs to the current body. Setters refuse non-finite input, store the value
 * and pass it on if a body is live. Whatever makes Box2D recompute the mass from densities must be
 * followed by ApplyMass, which puts the set mass back. Angles are degrees on this side and radians
 * in Box2D.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_glue.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"

namespace qb {
namespace {

PhysicsWorldState& StateOf(const Component& c) {
    return c.scene().System<PhysicsWorld>().state();
}

b2BodyType ToB2Type(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

constexpr float kMinMass = 0.0001f;

}  // namespace

// The copy takes the other's present velocity and wakefulness but not its body: `live_` starts
// fresh, so two components never own one body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), settings_(other.settings_), motion_(other.CurrentMotion()) {}

// Takes the result of the caller's own check, so it serves floats and vectors alike. True means
// the caller must return before it changes anything.
bool Rigidbody::RefuseNonFinite(bool finite, const char* what) const {
    if (finite) return false;
    Log::Warning("Rigidbody on '" + gameObject().name + "': a non-finite " + what + " was ignored");
    return true;
}

// ---------------------------------------------------------------------------------------
// Lifecycle

void Rigidbody::OnEnable() {
    CreateBody();
}
void Rigidbody::OnDisable() {
    DestroyBody();
}

void Rigidbody::CreateBody() {
    if (live_.body) return;
    PhysicsWorldState& state = StateOf(*this);
    b2BodyDef def;
    Vec2 position = transform().position();
    float degrees = transform().rotation();
    if (!IsFinite(position) || !std::isfinite(degrees)) {
        Log::Warning("Rigidbody on '" + gameObject().name +
                     "': the transform is not finite; the body starts at the origin");
        position = {};
        degrees = 0;
    }
    def.type = ToB2Type(settings_.type);
    def.position = ToB2(position);
    def.angle = degrees * kDegToRad;
    def.linearVelocity = ToB2(motion_.velocity);
    def.angularVelocity = motion_.angularVelocity * kDegToRad;
    def.linearDamping = settings_.drag;
    def.angularDamping = settings_.angularDrag;
    def.gravityScale = settings_.gravityScale;
    def.fixedRotation = settings_.freezeRotation;
    def.bullet = settings_.detection == CollisionDetectionMode::Continuous;
    def.enabled = settings_.simulated;
    def.awake = motion_.awake;
    def.userData.pointer = PackHandle(handle());
    // Box2D refuses to create bodies while its world is locked, which includes its contact
    // callbacks.
    QB_ASSERT(!state.world().IsLocked(), "a body was made inside the Box2D step");
    live_.body = B2Owner<b2Body>(state.world().CreateBody(&def));
    live_.state = &state;
    live_.wasAwake = motion_.awake;
    live_.ridersLayer = gameObject().layer;
    // The order counts from here: the depth must be known before the body joins a list kept in
    // order of depth, and the colliders must be attached before ApplyMass sums their fixtures.
    RefreshHierarchy();
    state.Add(*this);
    state.RefreshInterest(*this);
    ReattachColliders();
    RefreshDescendants();
    ApplyMass();
    state.JointWaiting();  // joints waiting for this body can be made now
}

void Rigidbody::DestroyBody() {
    if (!live_.body) return;
    // Must be read while the body still exists; a later CreateBody starts from these values.
    motion_ = CurrentMotion();
    std::vector<Collider*> colliders;
    gameObject().GetComponentsInChildren(colliders, true);
    // Picked out before the body goes, while IsAttachedTo can still tell which colliders are its
    // own.
    std::erase_if(colliders, [&](Collider* c) { return !PhysicsGlue::IsAttachedTo(*c, *this); });
    StateOf(*this).Remove(*this);
    live_.state = nullptr;
    live_.body.Reset();  // Box2D destroys fixtures and joints with it and tells their owners
    // Colliders that stay active move to the next body up, or to the ground.
    for (Collider* c : colliders) {
        PhysicsGlue::DropAttachment(*c);
        PhysicsGlue::Attach(*c);
    }
    RefreshDescendants();
}

// Bodies further down may name this one as their parent body, so each live one searches upwards
// again when this body comes or goes.
void Rigidbody::RefreshDescendants() {
    std::vector<Rigidbody*> bodies;
    gameObject().GetComponentsInChildren(bodies, true);
    for (Rigidbody* r : bodies)
        if (r != this && r->live_.body) r->RefreshHierarchy();
}

// Takes over the active colliders below for which FindBody now names this body. Those that belong
// to another body, or already sit on this one, are left as they are.
void Rigidbody::ReattachColliders() {
    std::vector<Collider*> colliders;
    gameObject().GetComponentsInChildren(colliders);
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled() || PhysicsGlue::FindBody(*c) != this ||
            PhysicsGlue::IsAttachedTo(*c, *this))
            continue;
        PhysicsGlue::Detach(*c);
        PhysicsGlue::Attach(*c);
    }
}

// The parent is the nearest ancestor with an enabled Rigidbody; objects without one, or with a
// disabled one, are passed over.
void Rigidbody::RefreshHierarchy() {
    live_.depth = transform().depth();
    Rigidbody* parent = nullptr;
    for (Transform* t = transform().parent(); t && !parent; t = t->parent())
        if (Rigidbody* r = t->gameObject().GetComponent<Rigidbody>(); r && r->enabled()) parent = r;
    live_.parentBody = parent;
    // A dynamic body is moved by the simulation even when nested, so only kinematic and static
    // ones follow.
    live_.follower = parent && settings_.type != BodyType::Dynamic;
}

// The one place that chooses between live and stored motion, so the getters work with or without a
// body.
Rigidbody::Motion Rigidbody::CurrentMotion() const {
    const b2Body* b = live_.body.Get();
    if (!b) return motion_;
    return {FromB2(b->GetLinearVelocity()), b->GetAngularVelocity() * kRadToDeg, b->IsAwake()};
}

// ---------------------------------------------------------------------------------------
// Mass

void Rigidbody::ApplyMass() {
    b2Body* b = live_.body.Get();
    if (!b) return;
    if (b->GetType() != b2_dynamicBody) {
        live_.swept = MeasureSweptShape(*b);
        return;
    }
    // Sum the solid shapes in double: the inertia about the centre is a difference of large
    // numbers when the shapes sit far from the body's origin.
    double shapeMass = 0, cx = 0, cy = 0, inertiaAtOrigin = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        Collider* c = ColliderOf(f);
        float density = c ? c->material().density : 1.0f;
        // Such a shape has no say in the centre or the inertia, but the body still gets its full
        // set mass.
        if (!(density > 0) || !std::isfinite(density)) continue;
        b2MassData part;
        f->GetShape()->ComputeMass(&part, density);
        shapeMass += part.mass;
        cx += static_cast<double>(part.mass) * part.center.x;
        cy += static_cast<double>(part.mass) * part.center.y;
        inertiaAtOrigin += part.I;
    }
    double mass = settings_.mass;
    b2MassData data;
    data.mass = settings_.mass;
    data.center.SetZero();
    // Stays zero when no solid shape counts; Box2D then gives the body no angular response, so
    // torque does not turn it.
    data.I = 0;
    if (shapeMass > 0) {
        cx /= shapeMass;
        cy /= shapeMass;
        double offsetSq = cx * cx + cy * cy;
        double central = std::max(0.0, inertiaAtOrigin - shapeMass * offsetSq) *
                         (mass / shapeMass) * settings_.inertiaScale;
        // Box2D subtracts mass * offset^2 again in float and asserts on a non-positive rest.
        central = std::max(central, 1e-5 * mass * offsetSq + 1e-9);
        data.center.Set(static_cast<float>(cx), static_cast<float>(cy));
        data.I = static_cast<float>(central + mass * offsetSq);
    }
    b->SetMassData(&data);
    live_.swept = MeasureSweptShape(*b);
    // Comes after SetMassData, so a joint that reads the body finds the new mass.
    for (b2JointEdge* e = b->GetJointList(); e; e = e->next)
        if (Joint* j = JointOf(e->joint)) PhysicsGlue::BodyMassChanged(*j);
}

void Rigidbody::SetInertiaScale(float scale) {
    if (RefuseNonFinite(std::isfinite(scale), "inertia scale")) return;
    settings_.inertiaScale = std::max(scale, 0.01f);
    ApplyMass();
}

// Takes the origin offset out again, since Box2D reports inertia about the body's origin: 12.5 - 3
// * 4 = 0.5 for the box described at ApplyMass.
float Rigidbody::inertia() const {
    const b2Body* b = live_.body.Get();
    if (!b) return 0;
    b2Vec2 c = b->GetLocalCenter();
    return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

// ---------------------------------------------------------------------------------------
// Settings

void Rigidbody::SetBodyType(BodyType type) {
    if (settings_.type == type) return;
    settings_.type = type;
    if (b2Body* b = live_.body.Get()) {
        // SetType resets the mass from the fixtures, hence ApplyMass; the hierarchy is refreshed
        // because `follower` depends on the type.
        b->SetType(ToB2Type(type));
        ApplyMass();
        RefreshHierarchy();
    }
}

void Rigidbody::SetMass(float mass) {
    if (RefuseNonFinite(std::isfinite(mass), "mass")) return;
    // Zero and negative masses are raised too; Box2D would turn them into 1.
    if (mass < kMinMass) {
        Log::Warning("Rigidbody on '" + gameObject().name + "': mass " + std::to_string(mass) +
                     " raised to 0.0001");
        mass = kMinMass;
    }
    settings_.mass = mass;
    ApplyMass();
}

void Rigidbody::SetGravityScale(float scale) {
    if (RefuseNonFinite(std::isfinite(scale), "gravity scale")) return;
    settings_.gravityScale = scale;
    if (b2Body* b = live_.body.Get()) {
        b->SetGravityScale(scale);
        // A sleeping body would not react to the new gravity until something else woke it.
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    }
}

void Rigidbody::SetDrag(float drag) {
    if (RefuseNonFinite(std::isfinite(drag), "drag")) return;
    settings_.drag = std::max(0.0f, drag);  // Box2D asserts on negative damping
    if (b2Body* b = live_.body.Get()) b->SetLinearDamping(settings_.drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (RefuseNonFinite(std::isfinite(drag), "angular drag")) return;
    settings_.angularDrag = std::max(0.0f, drag);
    if (b2Body* b = live_.body.Get()) b->SetAngularDamping(settings_.angularDrag);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    if (b2Body* b = live_.body.Get()) {
        b->SetFixedRotation(freeze);  // Box2D recomputes the mass here; ours goes back on
        ApplyMass();
    }
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode mode) {
    settings_.detection = mode;
    if (b2Body* b = live_.body.Get()) b->SetBullet(mode == CollisionDetectionMode::Continuous);
}

void Rigidbody::SetSimulated(bool simulated) {
    settings_.simulated = simulated;
    // The body itself stays, so its pose and velocity can still be read; Box2D takes its fixtures
    // out of the broad phase and drops their contacts. Not allowed while the world is locked.
    if (b2Body* b = live_.body.Get()) b->SetEnabled(simulated);
}

// ---------------------------------------------------------------------------------------
// Motion

Vec2 Rigidbody::velocity() const {
    return CurrentMotion().velocity;
}
float Rigidbody::angularVelocity() const {
    return CurrentMotion().angularVelocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (RefuseNonFinite(IsFinite(velocity), "velocity")) return;
    // Box2D ignores this on a static body and wakes a sleeping one if the velocity is not zero.
    // Without a body the value waits in `motion_` for CreateBody.
    if (b2Body* b = live_.body.Get())
        b->SetLinearVelocity(ToB2(velocity));
    else
        motion_.velocity = velocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (RefuseNonFinite(std::isfinite(degreesPerSecond), "angular velocity")) return;
    if (b2Body* b = live_.body.Get())
        b->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        motion_.angularVelocity = degreesPerSecond;
}

Vec2 Rigidbody::position() const {
    const b2Body* b = live_.body.Get();
    return b ? FromB2(b->GetPosition()) : transform().position();
}

float Rigidbody::rotation() const {
    const b2Body* b = live_.body.Get();
    return b ? b->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody::SetPosition(Vec2 position) {
    if (RefuseNonFinite(IsFinite(position), "position")) return;
    b2Body* b = live_.body.Get();
    if (!b) {
        transform().SetPosition(position);
        return;
    }
    b->SetTransform(ToB2(position), b->GetAngle());
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    // The body is moved first and the transform is then given the same pose, so both agree at once
    // instead of after the next step.
    transform().SetWorldPoseFromPhysics(position, rotation());
}

void Rigidbody::SetRotation(float degrees) {
    if (RefuseNonFinite(std::isfinite(degrees), "rotation")) return;
    b2Body* b = live_.body.Get();
    if (!b) {
        transform().SetRotation(degrees);
        return;
    }
    b->SetTransform(b->GetPosition(), degrees * kDegToRad);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    // Passes on the caller's degrees rather than reading them back, which spares them a rounding
    // trip through radians.
    transform().SetWorldPoseFromPhysics(position(), degrees);
}

void Rigidbody::MovePosition(Vec2 position) {
    if (RefuseNonFinite(IsFinite(position), "move position")) return;
    // Either flag means the body is already queued, so a position and a rotation share one entry,
    // and a newer target simply replaces the older. The check must come before the flag is set.
    if (!live_.hasMovePosition && !live_.hasMoveRotation) MoveQueue().QueueMove(*this);
    live_.hasMovePosition = true;
    live_.movePosition = position;
}

// `live_.state` is null without a body, and then the scene is asked.
PhysicsWorldState& Rigidbody::MoveQueue() const {
    // Balancing creatures move every body each step: the world is kept rather than looked up.
    return live_.state ? *live_.state : StateOf(*this);
}

void Rigidbody::MoveRotation(float degrees) {
    if (RefuseNonFinite(std::isfinite(degrees), "move rotation")) return;
    if (!live_.hasMovePosition && !live_.hasMoveRotation) MoveQueue().QueueMove(*this);
    live_.hasMoveRotation = true;
    live_.moveRotation = degrees;
}

// Without a body the push is lost, not kept as a velocity would be. An impulse of 6 on mass 2 adds
// 3 to the speed at once; a force of 6 gathers until the step and adds 0.05 over 1/60 second,
// before damping.
void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
    if (RefuseNonFinite(IsFinite(force), "force")) return;
    b2Body* b = live_.body.Get();
    if (!b) return;
    if (mode == ForceMode::Impulse)
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (RefuseNonFinite(IsFinite(force) && IsFinite(worldPoint), "force or point")) return;
    b2Body* b = live_.body.Get();
    if (!b) return;
    if (mode == ForceMode::Impulse)
        b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

// No degree conversion here: an angular impulse divided by the inertia is a change in radians per
// second.
void Rigidbody::AddTorque(float torque, ForceMode mode) {
    if (RefuseNonFinite(std::isfinite(torque), "torque")) return;
    b2Body* b = live_.body.Get();
    if (!b) return;
    if (mode == ForceMode::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

// Adds the spin about the centre of mass to the body's own velocity: at 2 radians per second, a
// point 3 to the right of the centre gains 6 upwards. A non-finite point gets the plain velocity.
Vec2 Rigidbody::GetPointVelocity(Vec2 worldPoint) const {
    const b2Body* b = live_.body.Get();
    if (!b || !IsFinite(worldPoint)) return velocity();
    return FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

Vec2 Rigidbody::worldCenterOfMass() const {
    const b2Body* b = live_.body.Get();
    return b ? FromB2(b->GetWorldCenter()) : transform().position();
}

bool Rigidbody::IsSleeping() const {
    return !CurrentMotion().awake;
}

void Rigidbody::WakeUp() {
    if (b2Body* b = live_.body.Get())
        b->SetAwake(true);
    else
        motion_.awake = true;
}

// On a live body Box2D also clears the velocities and gathered forces; without one only the flag
// changes and the stored velocity stays.
void Rigidbody::Sleep() {
    if (b2Body* b = live_.body.Get())
        b->SetAwake(false);
    else
        motion_.awake = false;
}

}  // namespace qb
