// DistanceJoint: keeps the anchors `distance` apart (a Box2D distance joint). With
// maxDistanceOnly it is a rope: the anchors may come closer but not further apart. With
// autoConfigureDistance the distance is measured when the joint is made and again whenever a
// script moves either body.
#pragma once

#include "platform/physics/length_joint.h"

namespace qb {

class DistanceJoint : public LengthJoint {
    QB_COMPONENT(DistanceJoint)
  public:
    DistanceJoint() = default;

    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool ropeOnly);

  protected:
    LengthLimits Limits(float length) const override;

  private:
    bool maxDistanceOnly_ = false;
};

}  // namespace qb
