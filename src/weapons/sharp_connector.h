// SharpConnector: marks an object that blades can pierce (a creature's body part, a soft prop)
// and keeps the list of the blades stuck in it. Its trigger box, fitted around the object's solid
// colliders on its first frame, tells when a blade has really gone in: a blade whose collider
// is not inside the trigger when it pierces is let go at once, and a stuck blade whose collider
// leaves the trigger has been pulled out.
//
// Invariants:
// - joints and sharpBehaviours are parallel lists; sharpConnected == !joints.empty().
// - enteredColliders holds each collider inside the trigger once.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class BoxCollider;
class Collider;
class SharpBehaviour;
class SliderJoint;

class SharpConnector : public Component {
    QB_COMPONENT(SharpConnector)
  public:
    SharpConnector() = default;
    // A copy has nothing stuck in it and makes its own trigger.
    SharpConnector(const SharpConnector& other);

    // Units the trigger reaches beyond the solid colliders, so that a blade touching the
    // surface is already inside it.
    static constexpr float kTriggerMargin = 0.03f;

    // --- Template settings (not saved) ---
    bool createTrigger = true;  // add the trigger box when created

    // --- Runtime (rebuilt on load, never copied) ---
    bool sharpConnected = false;
    std::vector<Ref<SliderJoint>> joints;  // parallel to sharpBehaviours
    std::vector<Ref<SharpBehaviour>> sharpBehaviours;
    std::vector<std::string> activeSyringes;  // effect types injected into this object
    std::vector<Ref<Collider>> enteredColliders;
    Ref<BoxCollider> trigger;

    // --- Operations --------------------------------------------------------------------------
    // Records `joint` of `sharp` stuck in this object, or lets the blade go at once when its
    // collider is not inside the trigger.
    void ConnectSharp(SharpBehaviour& sharp, SliderJoint& joint);
    // Pulls `sharp` out through `joint` and forgets both.
    void DisconnectSharp(SharpBehaviour& sharp, SliderJoint& joint);
    // Adds the trigger box around the object's solid colliders.
    void CreateTrigger();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(const TriggerContact& contact) override;
    void OnTriggerExit(const TriggerContact& contact) override;

  private:
    bool Entered(const Collider& collider) const;
    bool OwnsTrigger(const TriggerContact& contact) const;
};

}  // namespace qb
