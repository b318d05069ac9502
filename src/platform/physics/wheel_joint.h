// WheelJoint: the connected body is a wheel that turns freely about the anchor and rides a
// sprung suspension along an axis of this body (a Box2D wheel joint). The suspension is a
// spring of `frequency` and `dampingRatio` along `angle` (this object's frame); a frequency of
// 0 or less holds the wheel rigidly on the axis. The motor turns the wheel at motorSpeed
// (deg/s) with at most maxMotorTorque.
#pragma once

#include "platform/physics/anchored_joint.h"
#include "platform/physics/joint_settings.h"

namespace qb {

class WheelJoint : public AnchoredJoint {
    QB_COMPONENT(WheelJoint)
  public:
    JointSuspension suspension() const { return suspension_; }
    void SetSuspension(JointSuspension suspension);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor motor() const { return motor_; }
    void SetMotor(JointMotor motor);

    float jointTranslation() const;  // along the suspension axis
    float jointSpeed() const;        // the wheel's turn relative to this body, deg/s

  protected:
    void Build(JointBuilder& builder) override;
    void OnBodyMassChanged() override;

  private:
    void ApplySuspension();
    void ApplyMotor();
    JointSuspension suspension_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace qb
