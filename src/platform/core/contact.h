// What the physics layer tells components about contacts, triggers and broken joints. The data
// is collected during a physics step and handed out after it, when the world may be changed.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Component;
class GameObject;

struct ContactPoint {
    Vec2 point;              // world position
    Vec2 normal;             // from this collider towards the other one
    float normalImpulse = 0;
    float tangentImpulse = 0;
};

struct Collision {
    Ref<GameObject> gameObject;      // the other object (the one owning the other collider)
    Ref<Component> collider;         // the other collider
    Ref<Component> otherCollider;    // this object's own collider that touched
    Ref<Component> rigidbody;        // the other collider's body, if any
    Vec2 relativeVelocity;           // other minus own, at the first contact point, at begin
    std::vector<ContactPoint> contacts;
};

struct TriggerContact {
    Ref<GameObject> gameObject;   // the other object
    Ref<Component> collider;      // the other collider
    Ref<Component> ownCollider;   // this object's trigger or collider
};

}  // namespace qb
