/*
 * Drives a Box2D revolute joint from settings kept in degrees. Setters store the value and push it
 * to the joint if one exists; Build applies the same stored settings to a new one. Conversion to
 * radians happens only on the way to Box2D, and the readings are converted back.
 */
#include "platform/physics/hinge_joint.h"

#include <algorithm>

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
b2RevoluteJoint* Revolute(const HingeJoint& j) {
    return static_cast<b2RevoluteJoint*>(PhysicsGlue::Box2DJoint(j));
}
// Box2D asserts lower <= upper; a mirrored pair comes as min > max.
float Lower(JointAngleLimits l) {
    // A pair of min 90 and max -45 gives a lower angle of -45 degrees, about -0.785 radians, and
    // Upper gives 90 degrees. The stored pair is left as it is.
    return std::min(l.min, l.max) * kDegToRad;
}
float Upper(JointAngleLimits l) {
    return std::max(l.min, l.max) * kDegToRad;
}
}  // namespace

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyLimits();
}

void HingeJoint::SetLimits(JointAngleLimits limits) {
    // Both ends are checked before either is stored, so a refused value leaves the old pair whole.
    if (!AcceptFinite(*this, limits.min, "lower limit") ||
        !AcceptFinite(*this, limits.max, "upper limit"))
        return;
    limits_ = limits;
    ApplyLimits();
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void HingeJoint::SetMotor(JointMotor motor) {
    if (!AcceptFinite(*this, motor.motorSpeed, "motor speed") ||
        !AcceptFinite(*this, motor.maxMotorTorque, "motor torque"))
        return;
    motor_ = motor;
    ApplyMotor();
}

float HingeJoint::jointAngle() const {
    const b2RevoluteJoint* j = Revolute(*this);
    return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint::jointSpeed() const {
    const b2RevoluteJoint* j = Revolute(*this);
    return j ? j->GetJointSpeed() * kRadToDeg : 0.0f;
}

void HingeJoint::Build(JointBuilder& builder) {
    Anchors anchors = ResolveAnchors(builder);
    b2RevoluteJointDef def;
    def.localAnchorA = ToB2(anchors.localA);
    def.localAnchorB = ToB2(anchors.localB);
    // Without a kept reference the present relative angle becomes zero. With one, jointAngle and
    // the limits go on counting from the earlier pose after a rebuild.
    def.referenceAngle = keepsReferenceAngle_
                             ? referenceAngle_
                             : builder.connected().GetAngle() - builder.own().GetAngle();
    def.enableLimit = useLimits_;
    def.lowerAngle = Lower(limits_);
    def.upperAngle = Upper(limits_);
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    builder.Create(def);
}

void HingeJoint::KeepFrameForRebuild() {
    // Has to run while the old joint still exists, as the angle is read from it; without a joint
    // nothing changes.
    if (const b2RevoluteJoint* j = Revolute(*this)) {
        referenceAngle_ = j->GetReferenceAngle();
        keepsReferenceAngle_ = true;
    }
}

void HingeJoint::ApplyLimits() {
    if (b2RevoluteJoint* j = Revolute(*this)) {
        j->SetLimits(Lower(limits_), Upper(limits_));
        j->EnableLimit(useLimits_);
    }
}

void HingeJoint::ApplyMotor() {
    if (b2RevoluteJoint* j = Revolute(*this)) {
        // A speed of 180 degrees per second reaches Box2D as about 3.14 radians per second; the
        // torque is passed on unconverted.
        j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
        j->SetMaxMotorTorque(motor_.maxMotorTorque);
        j->EnableMotor(useMotor_);
    }
}

}  // namespace qb
