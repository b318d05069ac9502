// Internal to the physics module: small helpers the joint kinds share — checked settings and
// Box2D softness from a frequency and damping ratio.
#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace qb {

// False (with a log line naming the object and setting) when the value is not finite.
inline bool AcceptFinite(const Component& joint, float value, const char* setting) {
    if (std::isfinite(value)) return true;
    Log::Warning("Joint on '" + joint.gameObject().name + "': a non-finite " + setting +
                 " was ignored");
    return false;
}

struct Softness {
    float stiffness = 0;
    float damping = 0;
};

// A spring of `frequency` Hz and `ratio` between the bodies; none (rigid) for frequency <= 0.
// Negative values would give negative damping, on which Box2D asserts.
inline Softness LinearSoftness(float frequency, float ratio, const b2Body& a, const b2Body& b) {
    Softness s;
    if (frequency > 0)
        b2LinearStiffness(s.stiffness, s.damping, frequency, std::max(0.0f, ratio), &a, &b);
    return s;
}

inline Softness AngularSoftness(float frequency, float ratio, const b2Body& a, const b2Body& b) {
    Softness s;
    if (frequency > 0)
        b2AngularStiffness(s.stiffness, s.damping, frequency, std::max(0.0f, ratio), &a, &b);
    return s;
}

// The direction `degrees` from this object's x axis, mirrored with the object.
inline Vec2 MirroredAxis(const Transform& t, float degrees) {
    Vec2 dir = Rotate({1, 0}, degrees);
    Vec2 scale = t.lossyScale();
    return {scale.x < 0 ? -dir.x : dir.x, scale.y < 0 ? -dir.y : dir.y};
}

}  // namespace qb
