/*
 * Supplies the length range and softness that make a length joint act as a spring or a rod. Both
 * follow from frequency_, so a change of its sign switches between the two behaviours, and the
 * setters call ApplyLength after storing.
 */
#include "platform/physics/spring_joint.h"

#include <cfloat>

#include "platform/physics/joint_builder.h"
#include "platform/physics/joint_math.h"

namespace qb {

void SpringJoint::SetFrequency(float hertz) {
    if (!AcceptFinite(*this, hertz, "frequency")) return;
    frequency_ = hertz;
    ApplyLength();
}

void SpringJoint::SetDampingRatio(float ratio) {
    if (!AcceptFinite(*this, ratio, "damping ratio")) return;
    dampingRatio_ = ratio;
    ApplyLength();
}

// A spring has free play both ways; with no frequency it is a rod.
SpringJoint::LengthLimits SpringJoint::Limits(float length) const {
    // With length 3, a frequency of 2 gives the range 0 to FLT_MAX, while 0 gives 3 to 3.
    bool spring = frequency_ > 0;
    return {spring ? 0.0f : length, spring ? FLT_MAX : length};
}

void SpringJoint::Softness(JointBuilder& builder, float& stiffness, float& damping) const {
    // The qb:: is needed because inside the class the method Softness hides the struct of that
    // name.
    qb::Softness s = LinearSoftness(frequency_, dampingRatio_, builder.own(), builder.connected());
    stiffness = s.stiffness;
    damping = s.damping;
}

}  // namespace qb
