/*
 * Keeps suspension and motor settings in the component and mirrors them into a Box2D wheel joint
 * while one exists. Build reads all of them at once; the Apply methods push later changes without
 * remaking the joint. Angular speeds are degrees in the component and radians in Box2D, converted
 * at each crossing.
 */
#include "platform/physics/wheel_joint.h"

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
b2WheelJoint* Wheel(const WheelJoint& j) {
    return static_cast<b2WheelJoint*>(PhysicsGlue::Box2DJoint(j));
}
}  // namespace

void WheelJoint::SetSuspension(JointSuspension suspension) {
    if (!AcceptFinite(*this, suspension.frequency, "suspension frequency") ||
        !AcceptFinite(*this, suspension.dampingRatio, "suspension damping") ||
        !AcceptFinite(*this, suspension.angle, "suspension angle"))
        return;
    // The comparison has to come before the assignment, and the assignment before Rebuild, which
    // reads suspension_. Changing only frequency or damping keeps the joint and its current
    // travel.
    bool axisChanged = suspension.angle != suspension_.angle;
    suspension_ = suspension;
    if (axisChanged)
        Rebuild();  // Box2D fixes the axis when the joint is made
    else
        ApplySuspension();
}

void WheelJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void WheelJoint::SetMotor(JointMotor motor) {
    if (!AcceptFinite(*this, motor.motorSpeed, "motor speed") ||
        !AcceptFinite(*this, motor.maxMotorTorque, "motor torque"))
        return;
    motor_ = motor;
    ApplyMotor();
}

float WheelJoint::jointTranslation() const {
    const b2WheelJoint* j = Wheel(*this);
    return j ? j->GetJointTranslation() : 0.0f;
}

float WheelJoint::jointSpeed() const {
    const b2WheelJoint* j = Wheel(*this);
    // Box2D reports the connected body's spin minus this body's, so a wheel turning along with the
    // chassis reads 0.
    return j ? j->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

void WheelJoint::Build(JointBuilder& builder) {
    Anchors anchors = ResolveAnchors(builder);
    b2WheelJointDef def;
    def.localAnchorA = ToB2(anchors.localA);
    def.localAnchorB = ToB2(anchors.localB);
    def.localAxisA = ToB2(MirroredAxis(builder.ownTransform(), suspension_.angle));
    Softness s = LinearSoftness(suspension_.frequency, suspension_.dampingRatio, builder.own(),
                                builder.connected());
    // The spring pulls the travel along the axis back towards 0, where the two anchors are level.
    def.stiffness = s.stiffness;
    def.damping = s.damping;
    // Without a spring Box2D lets the wheel slide freely; a rigid suspension pins it instead.
    def.enableLimit = !(suspension_.frequency > 0);
    // These bounds are set even while the limit is off, so ApplySuspension can pin or free the
    // wheel just by switching it. Frequency 4 leaves the limit off; frequency 0 turns it on with
    // the range 0 to 0.
    def.lowerTranslation = def.upperTranslation = 0;
    def.enableMotor = useMotor_;
    // A motorSpeed of 180 becomes about 3.14 rad/s.
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    builder.Create(def);
}

// The softness depends on both bodies' masses, so it is worked out again to keep the set
// frequency.
void WheelJoint::OnBodyMassChanged() {
    ApplySuspension();
}

void WheelJoint::ApplySuspension() {
    b2WheelJoint* j = Wheel(*this);
    if (!j) return;
    Softness s = LinearSoftness(suspension_.frequency, suspension_.dampingRatio, *j->GetBodyA(),
                                *j->GetBodyB());
    j->SetStiffness(s.stiffness);
    j->SetDamping(s.damping);
    // The frequency may have crossed 0 since the joint was made, so the limit must follow it here
    // too.
    j->EnableLimit(!(suspension_.frequency > 0));
}

void WheelJoint::ApplyMotor() {
    if (b2WheelJoint* j = Wheel(*this)) {
        j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
        j->SetMaxMotorTorque(motor_.maxMotorTorque);
        j->EnableMotor(useMotor_);
    }
}

}  // namespace qb
