#include "platform/physics/box2d_bridge.h"

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace qb {

// Only these kinds are ever stored in the matching user data, so the casts are exact.
Collider* ColliderOf(Handle collider) {
    return static_cast<Collider*>(Object::Resolve(collider));
}
Collider* ColliderOf(const b2Fixture* fixture) {
    return ColliderOf(HandleOf(fixture));
}
Rigidbody* RigidbodyOf(const b2Body* body) {
    return static_cast<Rigidbody*>(Object::Resolve(HandleOf(body)));
}
Joint* JointOf(const b2Joint* joint) {
    return static_cast<Joint*>(Object::Resolve(HandleOf(joint)));
}

}  // namespace qb
