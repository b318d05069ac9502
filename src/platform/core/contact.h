// What the physics layer tells components about contacts, triggers, particles and broken
// joints. The data is collected during a physics step and handed out after it, when the world
// may be changed.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Component;
class GameObject;

struct ContactPoint {
    Vec2 point;   // world position
    Vec2 normal;  // from this collider towards the other one
    float normalImpulse = 0;
    float tangentImpulse = 0;
};

struct Collision {
    Ref<GameObject> gameObject;    // the other object (the one owning the other collider)
    Ref<Component> collider;       // the other collider
    Ref<Component> otherCollider;  // this object's own collider that touched
    Ref<Component> rigidbody;      // the other collider's body, if any
    Vec2 relativeVelocity;         // other minus own, at the first contact point, at begin
    std::vector<ContactPoint> contacts;
};

struct TriggerContact {
    Ref<GameObject> gameObject;  // the other object
    Ref<Component> collider;     // the other collider
    Ref<Component> ownCollider;  // this object's trigger or collider
};

// A live particle inside one of this object's colliders (or a collider of its body).
struct ParticleCollision {
    Ref<Component> emitter;    // the particle system the particle belongs to
    Ref<Component> collider;   // the collider it is inside
    size_t particleIndex = 0;  // in the emitter's particles(), valid during the hook only
    Vec2 point;                // the particle's world position
};

}  // namespace qb
