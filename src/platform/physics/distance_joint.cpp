#include "platform/physics/distance_joint.h"

#include <algorithm>

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
b2DistanceJoint* DistanceOf(const Joint& j) {
    return static_cast<b2DistanceJoint*>(PhysicsGlue::Box2DJoint(j));
}

// Sets length and limits in an order Box2D's clamps accept: a rod holds min = max = length,
// a rope only the maximum.
void SetLengths(b2DistanceJoint& j, float length, bool ropeOnly) {
    length = std::max(length, b2_linearSlop);
    j.SetLength(length);
    j.SetMinLength(0);
    j.SetMaxLength(length);
    j.SetMinLength(ropeOnly ? 0 : length);
}
}  // namespace

DistanceJoint::DistanceJoint() {
    autoConfigureConnectedAnchor_ = false;
}

void DistanceJoint::SetDistance(float distance) {
    if (!AcceptFinite(*this, distance, "distance")) return;
    distance_ = std::max(0.0f, distance);
    autoConfigureDistance_ = false;
    ApplyLength();
}

void DistanceJoint::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    if (automatic) Rebuild();
}

void DistanceJoint::SetMaxDistanceOnly(bool ropeOnly) {
    maxDistanceOnly_ = ropeOnly;
    ApplyLength();
}

void DistanceJoint::Build(JointBuilder& builder) {
    Anchors anchors = ResolveAnchors(builder);
    if (autoConfigureDistance_) distance_ = Distance(anchors.worldA, anchors.worldB);
    b2DistanceJointDef def;
    def.localAnchorA = ToB2(anchors.localA);
    def.localAnchorB = ToB2(anchors.localB);
    def.length = std::max(distance_, b2_linearSlop);
    def.minLength = maxDistanceOnly_ ? 0 : def.length;
    def.maxLength = def.length;
    builder.Create(def);
}

void DistanceJoint::OnBodiesTeleported() {
    b2DistanceJoint* j = DistanceOf(*this);
    if (!j || !autoConfigureDistance_) return;
    distance_ = FromB2(j->GetAnchorB() - j->GetAnchorA()).Length();
    ApplyLength();
}

void DistanceJoint::ApplyLength() {
    if (b2DistanceJoint* j = DistanceOf(*this)) SetLengths(*j, distance_, maxDistanceOnly_);
}

}  // namespace qb
