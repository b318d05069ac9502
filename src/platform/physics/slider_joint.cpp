/*
 * Keeps the slide's settings in the component and mirrors them into a Box2D prismatic joint while
 * one exists. Setters store first and then push, so a value set with no joint simply waits for
 * Build, which reads the same fields. Limits and motor can change on the live joint; a new angle
 * needs a rebuild.
 */
#include "platform/physics/slider_joint.h"

#include <algorithm>

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
b2PrismaticJoint* Prismatic(const SliderJoint& j) {
    return static_cast<b2PrismaticJoint*>(PhysicsGlue::Box2DJoint(j));
}
}  // namespace

void SliderJoint::SetAngle(float degrees) {
    if (!AcceptFinite(*this, degrees, "angle")) return;
    angle_ = degrees;
    Rebuild();  // Box2D fixes the axis when the joint is made
}

void SliderJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyLimits();
}

void SliderJoint::SetLimits(JointTranslationLimits limits) {
    // Both ends are checked before either is stored, so a refused call leaves the old limits
    // whole.
    if (!AcceptFinite(*this, limits.min, "lower limit") ||
        !AcceptFinite(*this, limits.max, "upper limit"))
        return;
    limits_ = limits;
    ApplyLimits();
}

void SliderJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void SliderJoint::SetMotor(JointMotor motor) {
    if (!AcceptFinite(*this, motor.motorSpeed, "motor speed") ||
        !AcceptFinite(*this, motor.maxMotorTorque, "motor force"))
        return;
    motor_ = motor;
    ApplyMotor();
}

float SliderJoint::jointTranslation() const {
    const b2PrismaticJoint* j = Prismatic(*this);
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint::jointSpeed() const {
    const b2PrismaticJoint* j = Prismatic(*this);
    return j ? j->GetJointSpeed() : 0.0f;
}

void SliderJoint::Build(JointBuilder& builder) {
    Anchors anchors = ResolveAnchors(builder);
    b2PrismaticJointDef def;
    def.localAnchorA = ToB2(anchors.localA);
    def.localAnchorB = ToB2(anchors.localB);
    def.localAxisA = ToB2(MirroredAxis(builder.ownTransform(), angle_));
    // Box2D holds the connected body at this relative angle, so taking the present difference
    // keeps the pose the bodies have now; leaving it at 0 would twist them into line.
    def.referenceAngle = builder.connected().GetAngle() - builder.own().GetAngle();
    def.enableLimit = useLimits_;
    // Box2D asserts that lower does not exceed upper, so the ends are sorted here and in
    // ApplyLimits: min 3 and max -1 give the range -1 to 3. limits_ itself keeps the order the
    // caller gave.
    def.lowerTranslation = std::min(limits_.min, limits_.max);
    def.upperTranslation = std::max(limits_.min, limits_.max);
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed;
    // On a prismatic joint the shared JointMotor's torque field serves as a force, and motorSpeed
    // is linear, so neither is converted from degrees.
    def.maxMotorForce = motor_.maxMotorTorque;
    builder.Create(def);
}

void SliderJoint::ApplyLimits() {
    if (b2PrismaticJoint* j = Prismatic(*this)) {
        j->SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
        j->EnableLimit(useLimits_);
    }
}

void SliderJoint::ApplyMotor() {
    if (b2PrismaticJoint* j = Prismatic(*this)) {
        j->SetMotorSpeed(motor_.motorSpeed);
        j->SetMaxMotorForce(motor_.maxMotorTorque);
        j->EnableMotor(useMotor_);
    }
}

}  // namespace qb
