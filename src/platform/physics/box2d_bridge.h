// Internal to the physics module: conversions between our value types and Box2D's, and the
// handles stored in Box2D user data. Invariants: a body's user data holds its Rigidbody's
// handle (0 for the shared ground body), a fixture's holds its Collider's, a joint's its
// Joint component's. Handles are generation-checked, so a stale one resolves to nullptr.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace qb {

class Collider;
class Joint;
class Rigidbody;

static_assert(sizeof(uintptr_t) >= 8, "Box2D user data must hold a whole 64-bit handle");

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline uintptr_t PackHandle(Handle h) {
    return (static_cast<uintptr_t>(h.index) << 32) | h.generation;
}
inline Handle UnpackHandle(uintptr_t packed) {
    return {static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed & 0xffffffffu)};
}

// Box2D 2.4 offers user data only through non-const accessors; reading it changes nothing.
inline Handle HandleOf(const b2Fixture* f) {
    return UnpackHandle(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline Handle HandleOf(const b2Body* b) {
    return UnpackHandle(const_cast<b2Body*>(b)->GetUserData().pointer);
}
inline Handle HandleOf(const b2Joint* j) {
    return UnpackHandle(const_cast<b2Joint*>(j)->GetUserData().pointer);
}

// The component behind a Box2D object, or nullptr when it is gone (or the ground body).
Collider* ColliderOf(Handle collider);
Collider* ColliderOf(const b2Fixture* fixture);
Rigidbody* RigidbodyOf(const b2Body* body);
Joint* JointOf(const b2Joint* joint);

inline b2Transform ToB2Transform(Vec2 position, float degrees) {
    return b2Transform(ToB2(position), b2Rot(degrees * kDegToRad));
}

}  // namespace qb
