// TargetJoint: pulls a point of this body (`anchor`, object-local) towards a world `target`
// like a spring of `frequency` and `dampingRatio`, with at most `maxForce` (a Box2D mouse
// joint held by the world's ground body). Dragging moves the target every frame. Until a
// target is set it is where the anchor was when the joint was made. connectedBody is unused.
#pragma once

#include "platform/physics/joint.h"

namespace qb {

class TargetJoint : public Joint {
    QB_COMPONENT(TargetJoint)
  public:
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 target() const { return target_; }
    void SetTarget(Vec2 worldTarget);
    float maxForce() const { return maxForce_; }
    void SetMaxForce(float force);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

  protected:
    void Build(JointBuilder& builder) override;
    void OnBodyMassChanged() override;

  private:
    void ApplySpring();
    Vec2 anchor_;
    Vec2 target_;
    bool hasTarget_ = false;
    float maxForce_ = 1000;
    float frequency_ = 5;
    float dampingRatio_ = 1;
};

}  // namespace qb
