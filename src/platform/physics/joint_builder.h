// Internal to the physics module: JointBuilder, what a joint component needs to make its Box2D
// joint: both bodies (the connected one is the world's ground body when there is none), the
// objects' transforms for anchors, and Create(), which fills the common fields of a Box2D
// joint definition and makes the joint.
#pragma once

#include <box2d/box2d.h>

#include "platform/core/assert.h"
#include "platform/core/transform.h"
#include "platform/physics/box2d_bridge.h"

namespace qb {

class JointBuilder {
  public:
    JointBuilder(b2World& world, b2Body& own, b2Body& connected, b2Body& ground,
                 Transform& ownTransform, Transform* connectedTransform, bool collideConnected,
                 Handle joint)
        : world_(world),
          own_(own),
          connected_(connected),
          ground_(ground),
          ownTransform_(ownTransform),
          connectedTransform_(connectedTransform),
          collideConnected_(collideConnected),
          joint_(joint) {}

    b2Body& own() const { return own_; }
    b2Body& connected() const { return connected_; }  // the ground when there is no connected body
    b2Body& ground() const { return ground_; }
    Transform& ownTransform() const { return ownTransform_; }
    Transform* connectedTransform() const { return connectedTransform_; }

    // Makes the joint from a definition whose own fields are set; bodyA and bodyB as given.
    template <class Definition>
    void Create(Definition& def, b2Body& bodyA, b2Body& bodyB) {
        def.bodyA = &bodyA;
        def.bodyB = &bodyB;
        def.collideConnected = collideConnected_;
        def.userData.pointer = PackHandle(joint_);
        QB_ASSERT(!world_.IsLocked(), "a joint was made inside the Box2D step");
        created_ = world_.CreateJoint(&def);
    }
    template <class Definition>
    void Create(Definition& def) {
        Create(def, own_, connected_);
    }
    b2Joint* created() const { return created_; }

  private:
    b2World& world_;
    b2Body& own_;
    b2Body& connected_;
    b2Body& ground_;
    Transform& ownTransform_;
    Transform* connectedTransform_;
    bool collideConnected_;
    Handle joint_;
    b2Joint* created_ = nullptr;
};

}  // namespace qb
