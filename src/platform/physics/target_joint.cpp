/*
 * Drives a Box2D mouse joint whose body A is the world's ground and whose body B is this one.
 * Target, force and spring changes go straight to the live joint, if there is one, and are stored
 * for the next Build. Only a new anchor rebuilds it, since Box2D fixes the grabbed point at
 * creation.
 */
#include "platform/physics/target_joint.h"

#include <algorithm>

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
b2MouseJoint* Mouse(const TargetJoint& j) {
    return static_cast<b2MouseJoint*>(PhysicsGlue::Box2DJoint(j));
}
}  // namespace

void TargetJoint::SetAnchor(Vec2 anchor) {
    if (!AcceptFinite(*this, anchor.x, "anchor") || !AcceptFinite(*this, anchor.y, "anchor"))
        return;
    anchor_ = anchor;
    Rebuild();
}

void TargetJoint::SetTarget(Vec2 worldTarget) {
    if (!AcceptFinite(*this, worldTarget.x, "target") ||
        !AcceptFinite(*this, worldTarget.y, "target"))
        return;
    target_ = worldTarget;
    // From here on Build keeps target_ instead of measuring it from the anchor.
    hasTarget_ = true;
    if (b2MouseJoint* j = Mouse(*this)) j->SetTarget(ToB2(worldTarget));
}

void TargetJoint::SetMaxForce(float force) {
    if (!AcceptFinite(*this, force, "maximum force")) return;
    maxForce_ = std::max(0.0f, force);  // Box2D asserts on a negative one
    if (b2MouseJoint* j = Mouse(*this)) j->SetMaxForce(maxForce_);
}

void TargetJoint::SetFrequency(float hertz) {
    if (!AcceptFinite(*this, hertz, "frequency")) return;
    frequency_ = hertz;
    ApplySpring();
}

void TargetJoint::SetDampingRatio(float ratio) {
    if (!AcceptFinite(*this, ratio, "damping ratio")) return;
    dampingRatio_ = ratio;
    ApplySpring();
}

void TargetJoint::Build(JointBuilder& builder) {
    // Box2D takes the body's grab point from the definition's target: make it at the anchor,
    // then aim it at the real target.
    Vec2 grab = builder.ownTransform().TransformPoint(anchor_);
    // hasTarget_ stays false, so each rebuild measures again: a later SetAnchor moves the default
    // target along with the anchor rather than pulling towards the old point.
    if (!hasTarget_) target_ = grab;
    b2MouseJointDef def;
    def.target = ToB2(grab);
    def.maxForce = maxForce_;
    Softness s = LinearSoftness(frequency_, dampingRatio_, builder.ground(), builder.own());
    def.stiffness = s.stiffness;
    def.damping = s.damping;
    builder.Create(def, builder.ground(), builder.own());
    // Aiming only after creation leaves the grabbed point at the anchor. Had the definition
    // carried the real target, Box2D would have grabbed the body there and found nothing to pull.
    if (auto* j = static_cast<b2MouseJoint*>(builder.created())) j->SetTarget(ToB2(target_));
}

// Stiffness and damping are worked out from the bodies' masses, so the old values would no longer
// give the set frequency and damping ratio.
void TargetJoint::OnBodyMassChanged() {
    ApplySpring();
}

void TargetJoint::ApplySpring() {
    b2MouseJoint* j = Mouse(*this);
    if (!j) return;
    // The live joint's A and B are the ground and this body, the same order Build uses.
    Softness s = LinearSoftness(frequency_, dampingRatio_, *j->GetBodyA(), *j->GetBodyB());
    j->SetStiffness(s.stiffness);
    j->SetDamping(s.damping);
}

}  // namespace qb
