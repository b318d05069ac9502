// DistanceJoint: keeps the anchors `distance` apart (a Box2D distance joint). With
// maxDistanceOnly it is a rope: the anchors may come closer but not further apart. With
// autoConfigureDistance the distance is measured when the joint is made and again whenever a
// script moves either body.
#pragma once

#include "platform/physics/anchored_joint.h"

namespace qb {

class DistanceJoint : public AnchoredJoint {
    QB_COMPONENT(DistanceJoint)
public:
    DistanceJoint();

    float distance() const { return distance_; }
    void SetDistance(float distance);  // turns autoConfigureDistance off
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool ropeOnly);

protected:
    void Build(JointBuilder& builder) override;
    void OnBodiesTeleported() override;

private:
    void ApplyLength();
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace qb
