#include "platform/physics/spring_joint.h"

#include <algorithm>
#include <cfloat>

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {
namespace {
b2DistanceJoint* DistanceOf(const Joint& j) {
    return static_cast<b2DistanceJoint*>(PhysicsGlue::Box2DJoint(j));
}
}  // namespace

SpringJoint::SpringJoint() {
    autoConfigureConnectedAnchor_ = false;
}

void SpringJoint::SetDistance(float distance) {
    if (!AcceptFinite(*this, distance, "distance")) return;
    distance_ = std::max(0.0f, distance);
    autoConfigureDistance_ = false;
    ApplySpring();
}

void SpringJoint::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    if (automatic) Rebuild();
}

void SpringJoint::SetFrequency(float hertz) {
    if (!AcceptFinite(*this, hertz, "frequency")) return;
    frequency_ = hertz;
    ApplySpring();
}

void SpringJoint::SetDampingRatio(float ratio) {
    if (!AcceptFinite(*this, ratio, "damping ratio")) return;
    dampingRatio_ = ratio;
    ApplySpring();
}

void SpringJoint::Build(JointBuilder& builder) {
    Anchors anchors = ResolveAnchors(builder);
    if (autoConfigureDistance_) distance_ = Distance(anchors.worldA, anchors.worldB);
    b2DistanceJointDef def;
    def.localAnchorA = ToB2(anchors.localA);
    def.localAnchorB = ToB2(anchors.localB);
    def.length = std::max(distance_, b2_linearSlop);
    // A spring has free play both ways; with no frequency it is a rod.
    bool spring = frequency_ > 0;
    def.minLength = spring ? 0 : def.length;
    def.maxLength = spring ? FLT_MAX : def.length;
    Softness s = LinearSoftness(frequency_, dampingRatio_, builder.own(), builder.connected());
    def.stiffness = s.stiffness;
    def.damping = s.damping;
    builder.Create(def);
}

void SpringJoint::OnBodiesTeleported() {
    b2DistanceJoint* j = DistanceOf(*this);
    if (!j || !autoConfigureDistance_) return;
    distance_ = FromB2(j->GetAnchorB() - j->GetAnchorA()).Length();
    ApplySpring();
}

void SpringJoint::OnBodyMassChanged() {
    ApplySpring();
}

void SpringJoint::ApplySpring() {
    b2DistanceJoint* j = DistanceOf(*this);
    if (!j) return;
    float length = std::max(distance_, b2_linearSlop);
    bool spring = frequency_ > 0;
    j->SetLength(length);
    j->SetMinLength(0);
    j->SetMaxLength(spring ? FLT_MAX : length);
    j->SetMinLength(spring ? 0 : length);
    Softness s = LinearSoftness(frequency_, dampingRatio_, *j->GetBodyA(), *j->GetBodyB());
    j->SetStiffness(s.stiffness);
    j->SetDamping(s.damping);
}

}  // namespace qb
