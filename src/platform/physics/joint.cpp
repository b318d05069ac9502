/*
 * Manages the life of a Box2D joint behind a component. OnEnable and Rebuild do not create it:
 * they set wantsBuild and tell the physics world state that a joint is waiting. TryBuild then
 * checks the bodies, lets the subclass fill in its definition through Build, and takes ownership
 * of the result. The world state also keeps a count of breakable joints, which enabling, disabling
 * and threshold changes must keep in step.
 */
#include "platform/physics/joint.h"

#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/joint_builder.h"
#include "platform/physics/physics_glue.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"

namespace qb {
namespace {
PhysicsWorldState& StateOf(const Component& c) {
    return c.scene().System<PhysicsWorld>().state();
}
}  // namespace

Rigidbody* Joint::attachedRigidbody() const {
    return gameObject().GetComponent<Rigidbody>();
}
Rigidbody* Joint::connectedBody() const {
    return connectedBody_.Get();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = Ref<Rigidbody>(body);
    // A new target may fail for a new reason, so the next failure may warn again.
    live_.warned = false;
    Rebuild();
}

bool Joint::breakable() const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Infinity means unbreakable; one finite threshold is enough to make the joint breakable.
    return breakForce_ != kInfinity || breakTorque_ != kInfinity;
}

template <class Change>
void Joint::ChangeThresholds(Change change) {
    // Must be read before the change, since breakable() looks at the thresholds. Going from
    // infinity to 100 adds 1 to the count, from 100 to 200 leaves it alone, and back to infinity
    // takes 1 off, provided the other threshold is infinite.
    bool counted = live_.registrySlot.joined() && breakable();
    change();
    if (!live_.registrySlot.joined() || counted == breakable()) return;
    StateOf(*this).CountBreakable(counted ? -1 : 1);
}

void Joint::SetBreakForce(float force) {
    // Only NaN is refused; infinity is a valid value and switches breaking off.
    if (std::isnan(force)) {
        Log::Warning("Joint on '" + gameObject().name +
                     "': a break force that is not a number was ignored");
        return;
    }
    ChangeThresholds([&] { breakForce_ = force; });
}

void Joint::SetBreakTorque(float torque) {
    if (std::isnan(torque)) {
        Log::Warning("Joint on '" + gameObject().name +
                     "': a break torque that is not a number was ignored");
        return;
    }
    ChangeThresholds([&] { breakTorque_ = torque; });
}

void Joint::SetEnableCollision(bool enable) {
    if (enableCollision_ == enable) return;
    enableCollision_ = enable;
    // Box2D takes this flag from the joint definition, so a live joint has to be made again.
    Rebuild();
}

Vec2 Joint::reactionForce() const {
    const b2Joint* j = live_.joint.Get();
    // Box2D turns the last step's impulse into a force by multiplying with the inverse time step,
    // so this must be the step length the simulation uses.
    return j ? FromB2(j->GetReactionForce(1.0f / Time::kFixedDeltaTime)) : Vec2{};
}

float Joint::reactionTorque() const {
    const b2Joint* j = live_.joint.Get();
    return j ? j->GetReactionTorque(1.0f / Time::kFixedDeltaTime) : 0.0f;
}

void Joint::OnEnable() {
    PhysicsWorldState& state = StateOf(*this);
    state.Add(*this);
    if (breakable()) state.CountBreakable(1);
    live_.wantsBuild = true;
    state.JointWaiting();
}

void Joint::OnDisable() {
    Unbuild();
    live_.wantsBuild = false;
    PhysicsWorldState& state = StateOf(*this);
    // ChangeThresholds kept the count current while the joint was enabled, so this takes back
    // exactly what is counted now. It comes before Remove, mirroring OnEnable.
    if (breakable()) state.CountBreakable(-1);
    state.Remove(*this);
}

void Joint::Rebuild() {
    if (!isActiveAndEnabled()) return;  // made when enabled
    Unbuild();
    live_.wantsBuild = true;
    StateOf(*this).JointWaiting();
}

void Joint::Unbuild() {
    live_.joint.Reset();
    live_.ownBody = nullptr;
}

// Leaving wantsBuild set keeps the request open for a later try, as when a body does not exist
// yet. Failures that another try would not cure clear it, and the joint then waits for Rebuild or
// OnEnable.
void Joint::TryBuild() {
    auto warnOnce = [&](const char* why) {
        if (!live_.warned) Log::Warning("Joint on '" + gameObject().name + "' is not made: " + why);
        live_.warned = true;
    };
    Rigidbody* own = attachedRigidbody();
    if (!own) {
        warnOnce("its object has no Rigidbody");
        return;
    }
    b2Body* ownBody = PhysicsGlue::Body(*own);
    if (!ownBody) return;  // wakes later
    PhysicsWorldState& state = StateOf(*this);
    // With no connected body the joint is tied to the world's ground body, and the builder gets no
    // connected transform.
    b2Body* connected = &state.ground();
    Transform* connectedTransform = nullptr;
    // IsNull tells a reference that was never set from one whose target is gone. Only the first
    // means the ground; the second must not silently pin the object to the world.
    if (!connectedBody_.IsNull()) {
        Rigidbody* other = connectedBody_.Get();
        if (!other) {
            warnOnce("its connected body was destroyed");
            live_.wantsBuild = false;
            return;
        }
        if (other == own) {
            warnOnce("it is connected to its own body");
            live_.wantsBuild = false;
            return;
        }
        connected = PhysicsGlue::Body(*other);
        if (!connected) return;  // wakes later
        connectedTransform = &other->transform();
    }
    JointBuilder builder(state.world(), *ownBody, *connected, state.ground(), own->transform(),
                         connectedTransform, enableCollision_, handle());
    Build(builder);
    // Build reports nothing itself; a subclass that never reached a successful Create leaves this
    // null.
    if (!builder.created()) {
        warnOnce("its settings were refused");
        live_.wantsBuild = false;
        return;
    }
    live_.joint = B2Owner<b2Joint>(builder.created());
    live_.ownBody = Ref<Rigidbody>(own);
    live_.wantsBuild = false;
}

}  // namespace qb
