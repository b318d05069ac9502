/*
 * Drives a Box2D distance joint from distance_ and the limits the subclass returns. Build measures
 * the gap between the anchors unless the length was set by hand or is being carried over. Later
 * changes go through ApplyLength, which does nothing while no joint exists, because the next Build
 * picks them up.
 */
#include "platform/physics/length_joint.h"

#include <algorithm>

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
b2DistanceJoint* DistanceOf(const Joint& j) {
    return static_cast<b2DistanceJoint*>(PhysicsGlue::Box2DJoint(j));
}
}  // namespace

LengthJoint::LengthJoint() {
    autoConfigureConnectedAnchor_ = false;
}

void LengthJoint::SetDistance(float distance) {
    if (!AcceptFinite(*this, distance, "distance")) return;
    distance_ = std::max(0.0f, distance);
    autoConfigureDistance_ = false;
    ApplyLength();
}

void LengthJoint::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    if (automatic) Rebuild();
}

void LengthJoint::Softness(JointBuilder&, float& stiffness, float& damping) const {
    stiffness = damping = 0;
}

void LengthJoint::Build(JointBuilder& builder) {
    Anchors anchors = ResolveAnchors(builder);
    if (autoConfigureDistance_ && !keepsDistanceOnce_)
        distance_ = Distance(anchors.worldA, anchors.worldB);
    // Spent on any build, so a later one measures again when the distance is automatic.
    keepsDistanceOnce_ = false;
    b2DistanceJointDef def;
    def.localAnchorA = ToB2(anchors.localA);
    def.localAnchorB = ToB2(anchors.localB);
    // A distance of 0 stays 0 in distance_; only the joint gets Box2D's smallest length.
    def.length = std::max(distance_, b2_linearSlop);
    LengthLimits limits = Limits(def.length);
    def.minLength = limits.min;
    def.maxLength = limits.max;
    Softness(builder, def.stiffness, def.damping);
    builder.Create(def);
}

void LengthJoint::KeepFrameForRebuild() {
    keepsDistanceOnce_ = true;
}

void LengthJoint::OnBodiesTeleported() {
    b2DistanceJoint* j = DistanceOf(*this);
    if (!j || !autoConfigureDistance_) return;
    distance_ = FromB2(j->GetAnchorB() - j->GetAnchorA()).Length();
    ApplyLength();
}

void LengthJoint::ApplyLength() {
    b2DistanceJoint* j = DistanceOf(*this);
    if (!j) return;
    // Box2D clamps each value against the others as it is set: open the range fully, then
    // narrow it to the limits.
    float length = std::max(distance_, b2_linearSlop);
    LengthLimits limits = Limits(length);
    j->SetLength(length);
    // From limits 1..2 to 5..6, setting the minimum first would stop at the old maximum, 2. With 0
    // here, the maximum goes to 6 and then the minimum to 5.
    j->SetMinLength(0);
    j->SetMaxLength(limits.max);
    j->SetMinLength(limits.min);
}

}  // namespace qb
