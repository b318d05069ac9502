// FloatUpright: turns a floating body back to upright the way a balloon's hanging string does,
// with a torque that grows with the tilt and a damping that keeps it from rocking for long.
// Lift acting at the centre of mass gives no such torque, so without this a knocked balloon
// would float on upside down, string up.
//
// Works on the Rigidbody of this object each physics step; a body with frozen rotation (no
// inertia) is left alone.
#pragma once

#include "platform/core/component.h"

namespace qb {

class FloatUpright : public Component {
    QB_COMPONENT(FloatUpright)
  public:
    FloatUpright() = default;

    // --- Template settings (not saved) ---
    float stiffness = 20;  // angular acceleration per unit of sin(tilt), 1/s^2
    float damping = 4;     // angular acceleration per unit of turning speed, 1/s

    void FixedUpdate() override;
};

}  // namespace qb
