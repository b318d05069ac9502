// SpringJoint: pulls the anchors towards `distance` apart like a spring of `frequency` (Hz)
// and `dampingRatio` (a Box2D distance joint with stiffness and damping made from them and the
// bodies' masses). A frequency of 0 or less makes it a rigid rod. With autoConfigureDistance
// the rest length is measured when the joint is made and whenever a script moves a body.
#pragma once

#include "platform/physics/anchored_joint.h"

namespace qb {

class SpringJoint : public AnchoredJoint {
    QB_COMPONENT(SpringJoint)
public:
    SpringJoint();

    float distance() const { return distance_; }
    void SetDistance(float distance);  // turns autoConfigureDistance off
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    void Build(JointBuilder& builder) override;
    void OnBodiesTeleported() override;
    void OnBodyMassChanged() override;

private:
    void ApplySpring();
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

}  // namespace qb
