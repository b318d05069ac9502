/*
 * Applies a damped righting torque each physics step; because the pull follows sin(tilt), whole
 * turns don't count and it drops to zero at exactly upside down.
 */
#include "content/items/float_upright.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"

namespace qb {

void FloatUpright::FixedUpdate() {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    if (!body || body->inertia() <= 0) return;
    const float tilt = body->rotation() * kDegToRad;
    const float turning = body->angularVelocity() * kDegToRad;
    const float acceleration = -stiffness * std::sin(tilt) - damping * turning;
    // Multiplying by inertia cancels the body's own resistance, so light and heavy bodies right
    // themselves at the same rate.
    body->AddTorque(body->inertia() * acceleration);
}

}  // namespace qb
