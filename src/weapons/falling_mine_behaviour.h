// FallingMineBehaviour: the fins of a falling mine. While the mine falls faster than 7 units/s
// and is not the object being dragged, it turns its body towards upside down (-180 degrees,
// nose first) by at most rotationSpeed × frame time, the shorter way round. What sets the mine
// off is the BombBehaviour on the same item.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Rigidbody;

class FallingMineBehaviour : public Component {
    QB_COMPONENT(FallingMineBehaviour)
  public:
    FallingMineBehaviour() = default;

    static constexpr float kUpsideDown = -180;  // degrees

    // --- Template settings (not saved) ---
    float rotationSpeed = 100;     // degrees per second at most
    float velocityThreshold = -7;  // vertical velocity, units/s, below which it turns

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<Rigidbody> rb;  // found when created

    void Awake() override;
    void Update() override;
};

}  // namespace qb
