/*
 * Turns the pose of two bodies into a Box2D weld joint. Build sets the initial softness, while the
 * setters and mass changes go through ApplySoftness to update a live joint without rebuilding it.
 */
#include "platform/physics/fixed_joint.h"

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"
#include "platform/physics/physics_glue.h"

namespace qb {

void FixedJoint::SetFrequency(float hertz) {
    if (!AcceptFinite(*this, hertz, "frequency")) return;
    frequency_ = hertz;
    ApplySoftness();
}

void FixedJoint::SetDampingRatio(float ratio) {
    if (!AcceptFinite(*this, ratio, "damping ratio")) return;
    dampingRatio_ = ratio;
    ApplySoftness();
}

void FixedJoint::Build(JointBuilder& builder) {
    Anchors anchors = ResolveAnchors(builder);
    b2WeldJointDef def;
    def.localAnchorA = ToB2(anchors.localA);
    def.localAnchorB = ToB2(anchors.localB);
    // Takes the present relative angle as the rest pose: bodies at 10 and 40 degrees are held 30
    // degrees apart.
    def.referenceAngle = builder.connected().GetAngle() - builder.own().GetAngle();
    Softness s = AngularSoftness(frequency_, dampingRatio_, builder.own(), builder.connected());
    def.stiffness = s.stiffness;
    def.damping = s.damping;
    builder.Create(def);
}

// Stiffness and damping are computed from the two bodies, so old values would no longer match the
// chosen frequency.
void FixedJoint::OnBodyMassChanged() {
    ApplySoftness();
}

void FixedJoint::ApplySoftness() {
    auto* weld = static_cast<b2WeldJoint*>(PhysicsGlue::Box2DJoint(*this));
    if (!weld) return;
    Softness s = AngularSoftness(frequency_, dampingRatio_, *weld->GetBodyA(), *weld->GetBodyB());
    weld->SetStiffness(s.stiffness);
    weld->SetDamping(s.damping);
}

}  // namespace qb
