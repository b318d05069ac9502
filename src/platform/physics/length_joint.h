// LengthJoint: what distance and spring joints share: two anchors kept near `distance` apart
// by a Box2D distance joint. With autoConfigureDistance the distance is measured when the
// joint is made and again whenever a script moves either body. Subclasses say how far the
// length may stray (LengthLimits) and how soft it is.
#pragma once

#include "platform/physics/anchored_joint.h"

namespace qb {

class LengthJoint : public AnchoredJoint {
  public:
    float distance() const { return distance_; }
    void SetDistance(float distance);  // turns autoConfigureDistance off
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);

  protected:
    LengthJoint();
    LengthJoint(const LengthJoint&) = default;

    struct LengthLimits {
        float min = 0, max = 0;  // world units; the current length lies between them
    };
    // The limits for a rest length of `length`.
    virtual LengthLimits Limits(float length) const = 0;
    // Stiffness and damping of the joint as it is made (0, 0: rigid within the limits).
    virtual void Softness(JointBuilder& builder, float& stiffness, float& damping) const;
    // Hands the current distance and limits to the built joint, if there is one.
    void ApplyLength();

    void Build(JointBuilder& builder) override;
    void OnBodiesTeleported() override;
    void KeepFrameForRebuild() override;

  private:
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool keepsDistanceOnce_ = false;  // the rebuild after Reanchor keeps the length it had
};

}  // namespace qb
