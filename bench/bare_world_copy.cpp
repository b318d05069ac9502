/*
 * Rebuilds a live Box2D world inside a second b2World, then steps the two in turn under a timer.
 * CopyWorld first flushes pending transforms, then copies the world settings, the bodies with
 * their fixtures, and last the joints, since a joint definition needs pointers to both of its
 * copied bodies. A map from source body to copy supplies those pointers. Afterwards each world
 * moves by itself; PairedSteps::Step carries the continuous-collision setting across before each
 * bare step.
 */
#include "bare_world_copy.h"

#include <unordered_map>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"

namespace qb {
namespace {

// Both sides must advance by the same amount, or the two times would measure different work.
constexpr float kStep = 0.02f;

// Box2D lists put the newest first; these give creation order.
template <class T, class Next>
std::vector<T*> InCreationOrder(T* first, Next next) {
    std::vector<T*> items;
    for (T* item = first; item; item = next(item)) items.push_back(item);
    // Box2D pushes each new item to the front of its list, so creating copies oldest first gives
    // the new world the same list order. A list of 3, 2, 1 comes back as 1, 2, 3, and an empty
    // list gives an empty vector. The braces pick the range constructor, because reverse iterators
    // do not convert to T*.
    return {items.rbegin(), items.rend()};
}

void CopyFixtures(b2Body& from, b2Body& to) {
    auto fixtures =
        InCreationOrder(from.GetFixtureList(), [](b2Fixture* f) { return f->GetNext(); });
    for (b2Fixture* f : fixtures) {
        b2FixtureDef def;
        def.shape = f->GetShape();  // Box2D clones the shape
        def.density = f->GetDensity();
        def.friction = f->GetFriction();
        def.restitution = f->GetRestitution();
        def.restitutionThreshold = f->GetRestitutionThreshold();
        def.isSensor = f->IsSensor();
        def.filter = f->GetFilterData();
        def.userData = f->GetUserData();  // the collider handle the filter looks up
        to.CreateFixture(&def);
    }
    // Mass goes last: CreateFixture recomputes the body's mass whenever the density is above zero,
    // which would overwrite values set earlier. GetMassData reports the inertia about the body's
    // origin, the form SetMassData takes, so the numbers carry over without conversion.
    b2MassData mass;
    from.GetMassData(&mass);
    if (from.GetType() == b2_dynamicBody) to.SetMassData(&mass);
}

// Position and angle describe the body's origin, as b2BodyDef expects, not its centre of mass. The
// body's own user data stays unset in the copy; fixtures do carry theirs.
b2Body* CopyBody(b2World& world, b2Body& from, bool holdHinges) {
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    // Balance code keeps a standing creature awake; its held copy would fall asleep instead.
    def.allowSleep = from.IsSleepingAllowed() && !(holdHinges && from.IsAwake());
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    b2Body* to = world.CreateBody(&def);
    CopyFixtures(from, *to);
    return to;
}

// Fills the fields that the joint definitions share through b2JointDef. The copied bodies must
// keep the source's A and B order, because local anchors, axes and reference angles are measured
// in those bodies' frames.
template <class Def>
void Connect(Def& def, b2Joint& from, b2Body* a, b2Body* b) {
    def.bodyA = a;
    def.bodyB = b;
    def.collideConnected = from.GetCollideConnected();
}

// The getters live on the concrete joint classes, so the type tag picks the downcast. Definitions
// are filled field by field rather than through Initialize, which would take anchors and angles
// from the current pose and so move the zero that limits are measured from.
void CopyJoint(b2World& world, b2Joint& from, b2Body* a, b2Body* b, bool holdHinges) {
    switch (from.GetType()) {
        case e_revoluteJoint: {
            auto& j = static_cast<b2RevoluteJoint&>(from);
            b2RevoluteJointDef def;
            Connect(def, from, a, b);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            def.referenceAngle = j.GetReferenceAngle();
            def.enableLimit = j.IsLimitEnabled();
            def.lowerAngle = j.GetLowerLimit();
            def.upperAngle = j.GetUpperLimit();
            def.enableMotor = j.IsMotorEnabled();
            def.motorSpeed = j.GetMotorSpeed();
            def.maxMotorTorque = j.GetMaxMotorTorque();
            // Runs after the plain copy so that it overrides it. The joint angle is B's angle
            // minus A's minus the reference angle, in radians: with A at 0, B at 0.5 and a
            // reference of 0.2, both limits become 0.3. A motor left on would push against that
            // lock.
            if (holdHinges) {
                def.enableLimit = true;
                def.lowerAngle = def.upperAngle = j.GetJointAngle();
                def.enableMotor = false;
            }
            world.CreateJoint(&def);
            break;
        }
        case e_weldJoint: {
            auto& j = static_cast<b2WeldJoint&>(from);
            b2WeldJointDef def;
            Connect(def, from, a, b);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            def.referenceAngle = j.GetReferenceAngle();
            def.stiffness = j.GetStiffness();
            def.damping = j.GetDamping();
            world.CreateJoint(&def);
            break;
        }
        case e_distanceJoint: {
            auto& j = static_cast<b2DistanceJoint&>(from);
            b2DistanceJointDef def;
            Connect(def, from, a, b);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            // The rest length is copied, not measured between the anchors, so a joint that is
            // stretched now still pulls back to the same length.
            def.length = j.GetLength();
            def.minLength = j.GetMinLength();
            def.maxLength = j.GetMaxLength();
            def.stiffness = j.GetStiffness();
            def.damping = j.GetDamping();
            world.CreateJoint(&def);
            break;
        }
        // Sliders ignore holdHinges: their limits and motors are copied as they are.
        case e_prismaticJoint: {
            auto& j = static_cast<b2PrismaticJoint&>(from);
            b2PrismaticJointDef def;
            Connect(def, from, a, b);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            def.localAxisA = j.GetLocalAxisA();
            def.referenceAngle = j.GetReferenceAngle();
            def.enableLimit = j.IsLimitEnabled();
            def.lowerTranslation = j.GetLowerLimit();
            def.upperTranslation = j.GetUpperLimit();
            def.enableMotor = j.IsMotorEnabled();
            def.motorSpeed = j.GetMotorSpeed();
            def.maxMotorForce = j.GetMaxMotorForce();
            world.CreateJoint(&def);
            break;
        }
        case e_wheelJoint: {
            auto& j = static_cast<b2WheelJoint&>(from);
            b2WheelJointDef def;
            Connect(def, from, a, b);
            def.localAnchorA = j.GetLocalAnchorA();
            def.localAnchorB = j.GetLocalAnchorB();
            def.localAxisA = j.GetLocalAxisA();
            def.enableLimit = j.IsLimitEnabled();
            def.lowerTranslation = j.GetLowerLimit();
            def.upperTranslation = j.GetUpperLimit();
            def.enableMotor = j.IsMotorEnabled();
            def.motorSpeed = j.GetMotorSpeed();
            // A wheel's motor turns body B, so its cap is a torque, while the slider's motor above
            // pushes along an axis and is capped by a force.
            def.maxMotorTorque = j.GetMaxMotorTorque();
            def.stiffness = j.GetStiffness();
            def.damping = j.GetDamping();
            world.CreateJoint(&def);
            break;
        }
        case e_mouseJoint: {
            auto& j = static_cast<b2MouseJoint&>(from);
            b2MouseJointDef def;
            Connect(def, from, a, b);
            def.target = j.GetTarget();
            def.maxForce = j.GetMaxForce();
            def.stiffness = j.GetStiffness();
            def.damping = j.GetDamping();
            world.CreateJoint(&def);
            break;
        }
        default:
            break;  // the game makes no other kind
    }
}

}  // namespace

BareWorld CopyWorld(Scene& scene, bool holdHinges) {
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    // Must come before the reads below, or an object moved since the last step would be copied at
    // its old pose.
    physics.SyncTransforms();
    b2World& source = physics.state().world();
    BareWorld bare;
    bare.velocityIterations = physics.velocityIterations;
    bare.positionIterations = physics.positionIterations;
    bare.filter = std::make_unique<CollisionFilter>(physics.state().filter());
    bare.world = std::make_unique<b2World>(source.GetGravity());
    b2World& world = *bare.world;
    // The world keeps this raw pointer. Returning the result moves the unique_ptrs but not the
    // filter itself, so the address stays valid.
    world.SetContactFilter(bare.filter.get());
    world.SetAllowSleeping(source.GetAllowSleeping());
    world.SetWarmStarting(source.GetWarmStarting());
    world.SetContinuousPhysics(source.GetContinuousPhysics());
    world.SetSubStepping(source.GetSubStepping());
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (b2Body* b : InCreationOrder(source.GetBodyList(), [](b2Body* b) { return b->GetNext(); }))
        copies[b] = CopyBody(world, *b, holdHinges);
    // A joint's bodies belong to the same world as the joint, so both lookups find an entry made
    // by the loop above. Running this loop first would insert null bodies.
    for (b2Joint* j :
         InCreationOrder(source.GetJointList(), [](b2Joint* j) { return j->GetNext(); }))
        CopyJoint(world, *j, copies[j->GetBodyA()], copies[j->GetBodyB()], holdHinges);
    // Contacts and their stored impulses are not carried over; the new world finds its own
    // contacts when it steps.
    return bare;
}

void PairedSteps::Step(Scene& scene, BareWorld& copy) {
    b2World& ourWorld = scene.System<PhysicsWorld>().state().world();
    TimeAlternately(
        oursFirst, ours, bare, [&] { scene.Frame(kStep); },
        [&] {
            // When the copy goes first, this reads the setting left by the scene's previous frame;
            // when the scene goes first, the one from the frame just run. The call sits inside the
            // timed part, so it counts towards the bare time.
            copy.world->SetContinuousPhysics(ourWorld.GetContinuousPhysics());
            copy.world->Step(kStep, copy.velocityIterations, copy.positionIterations);
        });
    ++steps;
    if (ourWorld.GetContinuousPhysics()) ++continuousSteps;
}

}  // namespace qb
