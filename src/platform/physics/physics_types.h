// Value types of the physics API: body kinds, force modes, query options, ray-cast hits and the
// layer constants. Units as everywhere in the game: world units, seconds, degrees.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class BodyType { Dynamic, Kinematic, Static };

// Continuous detection sweeps the body against every other body (a Box2D bullet); a discrete
// body is swept against static geometry in the steps where it moves fast for its thickness.
enum class CollisionDetectionMode { Discrete, Continuous };

enum class ForceMode { Force, Impulse };

// Whether a query reports trigger colliders.
enum class QueryTriggers { Include, Ignore };

inline constexpr int kPhysicsLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Rays are cut to this length: Box2D needs finite end points.
inline constexpr float kMaxRayDistance = 100000.0f;

struct RaycastHit {
    Vec2 point;          // world position of the hit; the ray origin when it starts inside
    Vec2 normal;         // surface normal; minus the ray direction when the ray starts inside
    float distance = 0;  // from the origin along the ray
    float fraction = 0;  // distance / ray length
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;    // the body the collider is attached to; null for static ones
    Ref<GameObject> gameObject;  // the collider's object
    // The transform of the hit body's object, or the collider's when it has no body;
    // nullptr once that object is gone.
    Transform* transform() const;
};

}  // namespace qb
