// Internal to the physics module: PhysicsWorldState, everything behind PhysicsWorld — the Box2D
// world and its shared ground body, the contact filter and recorder, the registries of live
// bodies, colliders and joints, and the stages of a step. Components reach it through
// PhysicsWorld::state().
// Invariants:
//  - Box2D is only changed here and by components outside b2World::Step; its callbacks
//    record and never change the world.
//  - `bodies_` is kept in order of transform depth (parents first) for the write-back.
//  - `colliders_` holds the colliders that need a visit of their own each step: those on a
//    child of their body, static ones and those waiting for a body. A collider on its own
//    object's body "rides" it: the body's visit checks the transform and layer they share.
//  - A body's teleportedStep equal to step() + 1 means its transform moved it since the last
//    step (joints with automatic lengths follow such moves).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/component_registry.h"
#include "platform/physics/collision_filter.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/physics_glue.h"

namespace qb {

class Scene;
class Transform;

class PhysicsWorldState {
  public:
    explicit PhysicsWorldState(Scene& scene);
    ~PhysicsWorldState();
    PhysicsWorldState(const PhysicsWorldState&) = delete;
    PhysicsWorldState& operator=(const PhysicsWorldState&) = delete;

    b2World& world() { return world_; }
    b2Body& ground() { return *ground_; }
    CollisionFilter& filter() { return filter_; }
    uint64_t step() const { return step_; }

    // --- Membership, called by the components ------------------------------------------
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void QueueMove(Rigidbody& body) { moves_.push_back(Ref<Rigidbody>(body)); }
    void JointWaiting() { jointsWaiting_ = true; }
    // Joints with a finite break force or torque; none means no break check after the step.
    void CountBreakable(int change) { breakableJoints_ += change; }
    void BodyOrderChanged() { bodyOrderDirty_ = true; }
    // Looks again whether the object of a body, or of a collider and its body, has components
    // that may want events; done before each step for every free collider, and for every body
    // when a component list changed or a body joined, so a component added at any time is
    // heard from the next step on.
    void RefreshInterest(Rigidbody& body);
    void RefreshInterest(Collider& collider);

    // --- Stages ----------------------------------------------------------------------------
    void SyncTransforms();
    void BeforeStep(float dt);
    void Step(float dt, int velocityIterations, int positionIterations);
    void AfterStep(float dt);

    // --- Filtering -------------------------------------------------------------------------
    void SetLayerCollision(int a, int b, bool collide);
    void SetIgnored(Collider& a, Collider& b, bool ignore);
    void ForgetIgnores(Collider& collider);
    void SetGravity(b2Vec2 gravity);

  private:
    class DestructionRelay final : public b2DestructionListener {
      public:
        explicit DestructionRelay(PhysicsWorldState& state) : state_(state) {}
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture* fixture) override;

      private:
        PhysicsWorldState& state_;
    };
    struct BrokenJoint {
        Ref<Joint> joint;
        float force;
    };

    void SyncBody(Rigidbody& body, bool moved);
    void SyncRiders(Rigidbody& body, bool moved);
    void Teleport(Rigidbody& body);
    void SyncCollider(Collider& collider, bool moved);
    void ApplyMoves(float dt);
    void RestoreMoves();
    void WriteBack();
    void UpkeepJoints();
    void BreakJoints(float dt);
    bool StepNeedsContinuous(float dt);
    // Whether Box2D holds a contact (touching or not yet) between fixtures of `a` and `b`.
    static bool HaveContact(const Collider& a, const Collider& b);

    Scene& scene_;
    CollisionFilter filter_;
    ContactRecorder recorder_;
    DestructionRelay relay_{*this};
    b2World world_;  // after the listeners it points at, so it goes first
    b2Body* ground_;
    ComponentRegistry<Rigidbody, RegistryOrder::Stable> bodies_;
    ComponentRegistry<Collider, RegistryOrder::Stable> colliders_;
    ComponentRegistry<Joint, RegistryOrder::Stable> joints_;
    std::vector<Ref<Rigidbody>> moves_;     // bodies with a MovePosition/MoveRotation pending
    std::vector<Ref<Rigidbody>> restores_;  // kinematic moves to undo after the step
    std::vector<Transform*> movedScratch_;  // borrowed within SyncTransforms only
    std::vector<Collider*> ridersScratch_;  // borrowed within SyncRiders only
    std::vector<BrokenJoint> brokenScratch_;
    uint64_t step_ = 0;
    int maxDepth_ = 0;
    bool bodyOrderDirty_ = false;
    bool jointsWaiting_ = false;
    int breakableJoints_ = 0;
    bool teleported_ = false;  // a body was teleported since the last step

    bool bodiesJoined_ = true;           // a body joined since the last SyncTransforms
    uint64_t seenComponentChanges_ = 0;  // the scene's count at the last interest refresh
};

}  // namespace qb
