// PhysicsMaterial: the surface and mass settings a collider hands to its Box2D fixtures.
// Friction mixes as the geometric mean of both colliders, bounciness as the larger one
// (Box2D's rules).
#pragma once

namespace qb {

struct PhysicsMaterial {
    float density = 1.0f;     // weights this collider's share of its body's mass and inertia
    float friction = 0.4f;    // 0 = ice
    float bounciness = 0.0f;  // restitution, 0..1
};

}  // namespace qb
