// SliderJoint: lets the connected body slide along one axis of this body without turning (a
// Box2D prismatic joint). `angle` gives the axis in this object's frame (0 = its right, 90 =
// its up; mirrored with the object). jointTranslation is the travel along the axis since the
// joint was made. The motor drives the travel at motorSpeed (units/s) with at most
// maxMotorTorque newtons; a speed of 0 holds the slide like a brake.
#pragma once

#include "platform/physics/anchored_joint.h"
#include "platform/physics/joint_settings.h"

namespace qb {

class SliderJoint : public AnchoredJoint {
    QB_COMPONENT(SliderJoint)
  public:
    float angle() const { return angle_; }
    void SetAngle(float degrees);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointTranslationLimits limits() const { return limits_; }
    void SetLimits(JointTranslationLimits limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor motor() const { return motor_; }
    void SetMotor(JointMotor motor);

    float jointTranslation() const;  // units; 0 while unbuilt
    float jointSpeed() const;        // units/s

  protected:
    void Build(JointBuilder& builder) override;

  private:
    void ApplyLimits();
    void ApplyMotor();
    float angle_ = 0;
    bool useLimits_ = false;
    JointTranslationLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace qb
