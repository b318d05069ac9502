// Rigidbody: a simulated body; one Box2D body per component. The body exists while the
// component is enabled on an active object; its settings and motion are kept while it is
// gone, so it comes back as it left. Colliders on this object, and on children without a
// Rigidbody of their own, attach to it.
//  - Mass is set explicitly and stays at the set value whatever the colliders' sizes; their
//    shapes (weighted by material density) place the centre of mass and give the inertia.
//  - Angles in degrees, angular velocity in degrees per second; forces in N, impulses in
//    N·s, torques in N·m.
//  - Dynamic bodies own their pose: after each step it is written to the transform, parents
//    before children. A script move of the transform (or of a parent) teleports the body.
//    Kinematic and static bodies below another body follow their transform every step.
//  - Non-finite input is refused with a log line: Box2D would assert on it.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/ref.h"
#include "platform/physics/box2d_owner.h"
#include "platform/physics/contact_interest.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/swept_shape.h"

namespace qb {

class PhysicsWorldState;

class Rigidbody : public Component {
    QB_COMPONENT(Rigidbody)
  public:
    Rigidbody() = default;
    // A copy takes the settings and the current motion; it makes its own body when it wakes.
    Rigidbody(const Rigidbody& other);

    // --- Settings ------------------------------------------------------------------------
    BodyType bodyType() const { return settings_.type; }
    void SetBodyType(BodyType type);
    float mass() const { return settings_.mass; }
    void SetMass(float mass);  // clamped to 0.0001 and up
    float inertia() const;     // about the centre of mass; 0 while rotation is frozen
    // Multiplies the inertia the shapes give (1 = as the shapes are). A body turned by rotation
    // moves each step, like a balancing ragdoll part, keeps its turn against joint impulses
    // when it is heavier to turn.
    float inertiaScale() const { return settings_.inertiaScale; }
    void SetInertiaScale(float scale);  // clamped to 0.01 and up
    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return settings_.drag; }  // linear damping, 1/s
    void SetDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return settings_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode collisionDetection() const { return settings_.detection; }
    void SetCollisionDetection(CollisionDetectionMode mode);
    // An unsimulated body keeps its colliders but takes no part in collisions or queries.
    bool simulated() const { return settings_.simulated; }
    void SetSimulated(bool simulated);

    // --- Motion ----------------------------------------------------------------------------
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;  // deg/s
    void SetAngularVelocity(float degreesPerSecond);
    // The body's pose (rotation unwrapped); the transform's while there is no body.
    Vec2 position() const;
    float rotation() const;
    // Teleports the body, and its transform with it, now.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    // Moves through the world during the next step by a velocity that reaches the target.
    // Kinematic bodies get their previous velocity back after that step; dynamic bodies
    // keep the move's velocity, so the next steps carry on from it.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    void AddTorqueImpulse(float impulse) { AddTorque(impulse, ForceMode::Impulse); }

    Vec2 GetPointVelocity(Vec2 worldPoint) const;
    Vec2 worldCenterOfMass() const;
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    bool hasBody() const { return static_cast<bool>(live_.body); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsGlue;
    friend class PhysicsWorldState;

    struct Settings {
        BodyType type = BodyType::Dynamic;
        float mass = 1.0f;
        float inertiaScale = 1.0f;
        float gravityScale = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        bool freezeRotation = false;
        bool simulated = true;
        CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    };
    // Motion kept while there is no body.
    struct Motion {
        Vec2 velocity;
        float angularVelocity = 0;  // deg/s
        bool awake = true;
    };
    // Bookkeeping of the live body; a copy starts empty.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
        B2Owner<b2Body> body;
        RegistrySlot registrySlot;
        PhysicsWorldState* state = nullptr;  // the world holding the body, while there is one
        int depth = 0;
        bool follower = false;        // non-dynamic below another body: follows its transform
        int ridersLayer = 0;          // the object's layer as its riding colliders last saw it
        Ref<Rigidbody> parentBody;    // the nearest body up the hierarchy, if any
        uint64_t writtenStep = 0;     // last step whose pose was written to the transform
        bool wasAwake = true;         // awake at the last write-back
        uint64_t teleportedStep = 0;  // last step the body was moved to its transform
        bool hasMovePosition = false, hasMoveRotation = false;
        Vec2 movePosition;
        float moveRotation = 0;
        bool restoreVelocity = false;  // a kinematic move: give the velocity back afterwards
        Vec2 restoredVelocity;
        float restoredAngularVelocity = 0;
        ContactInterest interest;
        bool objectListens = false;      // this object has components that may want events
        bool objectListensStay = false;  // ... including the every-step stay events
        SweptShape swept;                // measured again whenever the mass is applied
    };

    Motion CurrentMotion() const;
    // The world whose move list takes this body's MovePosition and MoveRotation.
    PhysicsWorldState& MoveQueue() const;
    void CreateBody();
    void DestroyBody();
    void ApplyMass();
    void ApplyType();
    void RefreshHierarchy();
    void RefreshDescendants();  // bodies below see this one come or go
    void ReattachColliders();
    bool RefuseNonFinite(bool finite, const char* what) const;

    Settings settings_;
    Motion motion_;
    Live live_;
};

}  // namespace qb
