// Pin: a hinge through a point that joins the two objects under it, so they turn about the pin.
// The pin object is a child of the second body and rides on it; the hinge sits on the first
// body's Rigidbody and is connected to the second body's.
//
// Invariants:
// - A pin always joins two different objects: one dropped where fewer than two lie is
//   destroyed at once, before its first step.
// - The pin lives exactly as long as its hinge: when the hinge breaks, or either body goes
//   (deleted, broken, undone, cleared), the pin is destroyed; destroying the pin destroys the
//   hinge.
// - jointForce 0 is the unbreakable pin; contraption files record that case alone.
// - The pin keeps its own size on a resized or mirrored body.
// - Its delete handle (WireDeleter, shown in wire-removal mode) stands alone at the pin's
//   place and goes with it; tapping the handle removes the pin.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class HingeJoint;
class PhysicalBehaviour;

class Pin : public Component {
    QB_COMPONENT(Pin)
  public:
    // Newtons. A 10 kg crate swinging from a pin by its corner pulls at most about 150 N; a
    // 5 kg fruit creature's body flung away with the move tool pulls over 50000 N, and the
    // drag's pull on a held body grows by about 7000 N per metre it is held off its pin. The
    // force sits well above any hanging load and well below a hard yank.
    static constexpr float kBreakForce = 10000;

    Pin() = default;

    // --- Template settings (not saved) ---
    float jointForce = kBreakForce;  // break force of the hinge, N; 0: never breaks

    // --- Saved state (as contraption pins) ---
    Ref<PhysicalBehaviour> firstBody;   // carries the hinge
    Ref<PhysicalBehaviour> secondBody;  // the hinge's connected body; the pin's parent

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<GameObject> deleter;  // the removal marker shown in wire-removal mode, if any
    Ref<HingeJoint> joint;
    bool isJointCreated = false;

    bool IsUnbreakable() const { return jointForce == 0; }
    Transform& tr() const { return transform(); }

    // Makes the hinge. With neither body set, they are the first two objects found under the
    // pin (nearest collider first; triggers and colliders without a PhysicalBehaviour skipped).
    // Without a second body the pin is destroyed.
    void MakeJoint();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void FindBodies();
    void KeepOwnSize();
    void KeepDeleterOnPin();
};

}  // namespace qb
