// FixedJoint: holds the two bodies at their relative pose (a Box2D weld joint). With a
// frequency above 0 the angular hold is a spring of that frequency and damping ratio;
// 0 holds rigidly.
#pragma once

#include "platform/physics/anchored_joint.h"

namespace qb {

class FixedJoint : public AnchoredJoint {
    QB_COMPONENT(FixedJoint)
  public:
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

  protected:
    void Build(JointBuilder& builder) override;
    void OnBodyMassChanged() override;

  private:
    void ApplySoftness();
    float frequency_ = 0;
    float dampingRatio_ = 0;
};

}  // namespace qb
