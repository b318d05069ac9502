// Joint: the base of the joint components. A joint sits on the object whose Rigidbody is its
// own body (Box2D's body A) and ties it to `connectedBody`, or to a fixed point of the world
// when that is null.
//  - The Box2D joint is made at the start of the next physics step once both bodies exist,
//    so settings made right after AddComponent apply from the start. It is remade when the
//    component is enabled again, when a body comes back after deactivation, or when a setting
//    changes that Box2D cannot change in place.
//  - A connected body that was set and then destroyed leaves the joint unbuilt: it never
//    silently pins the object to the world instead.
//  - After every step the reaction force and torque are compared with breakForce and
//    breakTorque (infinite by default). A joint that breaks is destroyed, its components get
//    OnJointBreak(force, joint), and the component is removed at the end of the step.
//    A break force of 0 or less breaks at the next step whatever the load.
#pragma once

#include <limits>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/box2d_owner.h"

namespace qb {

class JointBuilder;
class Rigidbody;

class Joint : public Component {
  public:
    // This object's Rigidbody, nullptr when it has none.
    Rigidbody* attachedRigidbody() const;
    Rigidbody* connectedBody() const;
    void SetConnectedBody(Rigidbody* body);

    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force);  // N; infinity = unbreakable
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque);  // N·m; infinity = unbreakable
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);  // whether the two bodies still collide

    // The force and torque the joint applied in the last step; zero while unbuilt.
    Vec2 reactionForce() const;
    float reactionTorque() const;
    bool isBuilt() const { return static_cast<bool>(live_.joint); }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Joint() = default;
    Joint(const Joint&) = default;

    // Creates the Box2D joint through the builder (which knows both bodies).
    virtual void Build(JointBuilder& builder) = 0;
    // Either body was teleported to its transform this step.
    virtual void OnBodiesTeleported() {}
    // Either body's mass changed: softness given as a frequency must be retuned.
    virtual void OnBodyMassChanged() {}
    // Drops the Box2D joint and makes a new one before the next step.
    void Rebuild();

  private:
    friend class PhysicsGlue;
    friend class PhysicsWorldState;

    // The Box2D joint and its registration; a copy starts empty.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
        B2Owner<b2Joint> joint;
        Ref<Rigidbody> ownBody;  // the body it was built on
        bool wantsBuild = false;
        bool warned = false;
        RegistrySlot registrySlot;
    };

    void TryBuild();
    void Unbuild();
    bool breakable() const;
    // Keeps the world's count of breakable joints right around a change of the thresholds.
    template <class Change>
    void ChangeThresholds(Change change);

    Ref<Rigidbody> connectedBody_;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    Live live_;
};

}  // namespace qb
