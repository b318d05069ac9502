// Small setting records shared by the joints: angle and translation limits, motors and wheel
// suspension. Angles in degrees, speeds in degrees or units per second.
#pragma once

namespace qb {

// Hinge limits relative to the angle between the bodies when the joint was made. Kept exactly
// as given: a mirrored pair has min > max, and the joint then allows max..min.
struct JointAngleLimits {
    float min = 0;  // degrees
    float max = 0;  // degrees
};

// Slider limits along the axis, as given; the joint allows the range between the two.
struct JointTranslationLimits {
    float min = 0;  // world units
    float max = 0;  // world units
};

struct JointMotor {
    float motorSpeed = 0;          // deg/s for hinges and wheels, units/s for sliders; 0 brakes
    float maxMotorTorque = 10000;  // N·m (hinge, wheel) or N (slider)
};

struct JointSuspension {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;  // Hz; 0 or less makes the suspension rigid
    float angle = 90.0f;     // axis direction in the body's own frame, degrees
};

}  // namespace qb
