// SharpBehaviour: a blade, spike or syringe that pierces what it strikes hard enough and stays
// stuck in it. When its blade collider touches an object carrying a SharpConnector at a relative
// speed of at least sharpThreshold, it slides into it along its own axis on a slider joint: the
// blade stops colliding with the target's solid colliders and may travel between sharpLimits.
// A random sharpness time later (real seconds) the slide is braked by a motor of speed 0, so the
// blade stays at its depth (before that, only slideFriction holds it); pulling it back until the
// blade leaves the target's trigger takes it out again. A creature struck is wounded and damaged.
//
// Invariants:
// - jointsList and connectedBodies are parallel: one slider joint per pierced body, each body
//   at most once, so one spear can skewer several bodies.
// - A creature never stabs itself with what it holds (connectedHumanoid, set by its hand).
// - A blade being dragged pierces but does not lock, so it can be pushed through.
// - stucked is set for the piercing that injected (syringes) and cleared when the blade comes
//   out of any body.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class AudioSource;
class Collider;
class GameObject;
class HumanoidBehaviour;
class PhysicalBehaviour;
class Rigidbody;
class SharpExitTrigger;
class SliderJoint;

enum class SharpType { Sharp = 0, Syringe = 1 };

class SharpBehaviour : public Component {
    QB_COMPONENT(SharpBehaviour)
  public:
    SharpBehaviour() = default;
    // A copy is stuck in nothing: the original's joints are removed from the copy when created.
    SharpBehaviour(const SharpBehaviour& other);

    // Game seconds between two stab sounds.
    static constexpr float kSoundCooldownSeconds = 0.25f;

    // --- Template settings (not saved) ---
    SharpType sharpType = SharpType::Sharp;
    float sharpThreshold = 1;      // minimum relative contact speed to pierce, units/s
    Vec2 sharpScale{0.1f, 0.1f};   // size of the piercing box at the tip, units
    int forceWhenStabbed = 0;      // extra push (N, one step) of the item into the target
    float jointAngleAddition = 0;  // degrees; the sliding axis is this + 90 in the item's frame
    std::array<float, 2> sharpnessLimit{0.3f, 0.7f};  // real seconds before a stuck blade locks
    std::array<float, 2> sharpLimits{0, 0};  // slide travel limits, units (negative: deeper)
    float lockForce = 10000;                 // the brake's strongest hold once locked, N
    float slideFriction = 0;  // N: how hard what it is in grips the blade before it locks
    AudioClip stabSound;
    Ref<GameObject> sharp;                       // the tip
    Ref<SharpExitTrigger> bladeExitTrigger;      // optional
    Ref<Collider> bladeCollider;                 // the part that pierces
    std::vector<Ref<Collider>> handleColliders;  // the grip: pierced triggers ignore it
    std::array<int, 2> damage{0, 0};             // a random integer from damage[0] to damage[1] - 1
    std::vector<Vec2> damageRadius;              // wound sizes to choose from, pixels (half-axes)
    bool createWound = true;                     // paint wounds and exit particles

    // --- Runtime (rebuilt on load, never copied) ---
    std::vector<Ref<SliderJoint>> jointsList;     // current piercings
    std::vector<Ref<Collider>> selfColliders;     // collected when created
    std::vector<Ref<Rigidbody>> connectedBodies;  // parallel to jointsList
    bool stucked = false;
    Ref<PhysicalBehaviour> physicalBehaviour;  // own, if any
    Ref<AudioSource> audioSource;
    bool soundCooldown = false;
    Ref<HumanoidBehaviour> connectedHumanoid;  // the creature whose hand holds the item

    // --- Operations --------------------------------------------------------------------------
    // Pierces the object of `pb` (a SharpConnector must be on it).
    void CreateJoint(PhysicalBehaviour& pb);
    // Pulls out of one piercing; `position` (0, 0) means the tip's position (exit particle).
    void StopConnection(SliderJoint& joint, Vec2 position);
    // Brakes (true) or frees (false, down to slideFriction) the slide of every current piercing.
    void FixSlider(bool value);
    // Shows the exit particle of a creature pierced through `joint` at `position`.
    void CreateParticle(SliderJoint& joint, Vec2 position);
    // The body pierced through `joint`, or nullptr.
    Rigidbody* BodyOf(const SliderJoint& joint) const;
    bool IsStuckIn(const Rigidbody& body) const;
    // Locked: the slide of every piercing is braked.
    bool IsLocked() const;
    Vec2 TipPosition() const;
    // The world direction the blade slides in along (into the target).
    Vec2 SlideAxis() const;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

  private:
    Sequence MotorCoroutine(float seconds, bool value);
    Sequence SoundCooldown();
    void Brake(SliderJoint& joint, bool locked) const;
    // The blade passes into (ignore) or collides again with the target's colliders.
    void IgnoreTarget(GameObject& target, bool ignore);
    void PierceCreature(PhysicalBehaviour& target, Vec2 p);
    // Where the blade's line, coming from behind, meets `collider`'s surface.
    Vec2 SurfacePoint(const Collider& collider, Vec2 tip) const;

    std::vector<Ref<SliderJoint>> copiedJoints_;  // on a copy: the original's, to remove
};

}  // namespace qb
