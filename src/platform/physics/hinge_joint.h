// HingeJoint: lets the bodies turn about one shared point (a Box2D revolute joint).
//  - jointAngle is the connected body's turn relative to this one since the joint was made,
//    in degrees, unwrapped; limits bound it.
//  - Limits are stored exactly as given; a mirrored pair with min > max allows max..min.
//  - The motor drives the relative turn at motorSpeed (deg/s) with at most maxMotorTorque.
#pragma once

#include "platform/physics/anchored_joint.h"
#include "platform/physics/joint_settings.h"

namespace qb {

class HingeJoint : public AnchoredJoint {
    QB_COMPONENT(HingeJoint)
  public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits limits() const { return limits_; }
    void SetLimits(JointAngleLimits limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor motor() const { return motor_; }
    void SetMotor(JointMotor motor);

    float jointAngle() const;  // degrees; 0 while unbuilt
    float jointSpeed() const;  // deg/s

  protected:
    void Build(JointBuilder& builder) override;
    void KeepFrameForRebuild() override;

  private:
    void ApplyLimits();
    void ApplyMotor();
    bool useLimits_ = false;
    JointAngleLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
    bool keepsReferenceAngle_ = false;  // a rebuild after Reanchor keeps the first turn
    float referenceAngle_ = 0;          // radians
};

}  // namespace qb
