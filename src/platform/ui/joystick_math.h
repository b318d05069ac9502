// The value of an on-screen joystick for a finger at some offset from its centre: x to the
// right and y up, each in -1..1, with the length clamped to 1 at the rim. Inside the dead zone
// (a fraction of the radius) both values are exactly 0, so a resting thumb steers nothing;
// beyond it the length grows from 0 again so there is no jump at the dead zone's edge.
#pragma once

#include "platform/core/math.h"

namespace qb {

inline constexpr float kJoystickDeadZone = 0.12f;  // fraction of the radius

inline Vec2 JoystickValue(Vec2 offset, float radius, float deadZone = kJoystickDeadZone) {
    if (!(radius > 0) || !IsFinite(offset)) return {};
    const float distance = offset.Length() / radius;
    if (distance <= deadZone) return {};
    const float length = Clamp01((distance - deadZone) / (1.0f - deadZone));
    return offset.Normalized() * length;
}

}  // namespace qb
