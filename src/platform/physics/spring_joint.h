// SpringJoint: pulls the anchors towards `distance` apart like a spring of `frequency` (Hz)
// and `dampingRatio` (a Box2D distance joint with stiffness and damping made from them and the
// bodies' masses). A frequency of 0 or less makes it a rigid rod. With autoConfigureDistance
// the rest length is measured when the joint is made and whenever a script moves a body.
#pragma once

#include "platform/physics/length_joint.h"

namespace qb {

class SpringJoint : public LengthJoint {
    QB_COMPONENT(SpringJoint)
  public:
    SpringJoint() = default;

    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

  protected:
    LengthLimits Limits(float length) const override;
    void Softness(JointBuilder& builder, float& stiffness, float& damping) const override;
    void OnBodyMassChanged() override { ApplyLength(); }

  private:
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

}  // namespace qb
