// LivingPart: the muscle of one body part of a ragdoll creature. Every physics step it turns
// the part's body toward targetRotation (balancing) or toward the rotation of an animated
// target; it notices when the creature stands on something, knocks the creature out after a
// hard hit or a fall and gets it up again, breaks the joint to its parent when the joint is
// bent far past its limits, paints the torn wound when the joint tears, and mirrors the joint
// limits when the creature turns around.
//
// Invariants:
// - stabilizatorNumber indexes humanBeh->stabilizators: one slot per stabilizing part, in
//   creation order (-1 for a part that is not stabilizing).
// - side is +1 or -1 and flips exactly when the joint limits are mirrored.
// - Fields are public tuning set by the creature templates; the values below are the defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

class AudioSource;
class GameObject;
class HandBehaviour;
class HingeJoint;
class HumanoidBehaviour;
class LivingBehaviour;
class PhysicalBehaviour;
class Rigidbody;
class Scene;
class Transform;

class LivingPart : public Component {
    QB_COMPONENT(LivingPart)
  public:
    LivingPart() = default;

    // --- Template settings (not saved) ---
    Ref<HumanoidBehaviour> humanBeh;          // the creature this part belongs to
    bool stabilizing = false;                 // contacts of this part count as standing (feet)
    float targetRotation = 0;                 // degrees, world rotation the part balances toward
    std::array<float, 2> getUpAngles{0, 0};   // [upper, lower] z rotation of getRotationFrom
    Ref<GameObject> getRotationFrom;          // its transform tells whether the body is upright
    bool canBeKnockedOut = false;             // a hard hit on this part knocks the creature out
    float knockOutStrength = 1000;            // contact impulse that knocks out, N·s
    float fallStrength = 30;                  // impulse that knocks out while airborne, N·s
    Ref<HandBehaviour> handBehaviour;         // hand worked through this arm under player control
    Ref<HandBehaviour> thisHandBehaviour;     // hand used by the fighting mode for this arm
    Ref<GameObject> target;                   // animated reference whose z rotation is followed
    std::array<int, 2> knockoutTime{5, 10};   // [min, max) whole seconds of a knockout
    std::vector<Ref<LivingPart>> childParts;  // knocked out together with this part
    bool applyJumpForce = true;
    Ref<GameObject> partConnection;      // where the part hangs on its parent
    std::vector<Vec2> breakWoundRadius;  // choices of torn-wound radius, pixels
    bool multiWound = true;
    bool updateSideOnStart = true;
    std::vector<Ref<GameObject>> multiWoundIgnored;
    std::array<float, 2> tornedWoundAlphaLost{0.3f, 0.5f};  // [min, max]
    Ref<HingeJoint> connectedJoint;  // the hinge to the parent part; may be absent
    bool canBreak = false;           // the joint breaks when bent past its limits
    AudioClip breakSound;
    std::string spiderVariant;                       // template used by the spider creature
    std::vector<Ref<GameObject>> collidedBlackList;  // never counts as ground

    // --- Saved state ---
    float force = 0;  // balancing: fraction of the remaining angle per second

    // --- Runtime (rebuilt on load, never copied) ---
    int stabilizatorNumber = -1;    // slot in humanBeh->stabilizators, set when created
    bool isGlobalGrounded = false;  // the whole creature stands; written by Grounded
    bool isLocalGrounded = false;   // this part touches something now
    float forceDivider = 1;         // 2 while getting up after a knockout
    float rotationZ = 0;            // last z rotation (0..360) read from getRotationFrom
    bool isTryingGetUp = false;
    bool isAnimating = false;  // follows `target` instead of balancing
    float animForce = 0;       // following `target`: fraction per second
    bool isBalancing = true;
    bool isKnockout = false;
    float currentAngle = 0;     // last measured joint angle, degrees
    bool isControlled = false;  // the player steers this arm
    Ref<Rigidbody> rb;
    Ref<PhysicalBehaviour> po;
    Transform* _transform = nullptr;  // own transform (lives as long as this component)
    Scene* scene_ = nullptr;          // own scene, set when created (outlives this component)
    int side = 1;                     // facing the current joint limits are written for
    std::vector<Ref<GameObject>> collidedObjects;  // what this stabilizing part stands on
    Ref<AudioSource> audioSource;
    RunningSequence checkAngleCoroutine;  // the running joint-angle watch

    // Degrees per game second at most that a part comes back to targetRotation after an
    // animation: a seated creature whose legs snapped straight at once would vault itself
    // into the air, while a small turn (the end of a step) is still over in a moment.
    static constexpr float kEaseBackSpeed = 90;
    // Degrees from upright past which the main part counts as tipped over, and the game
    // seconds it may lie so, neither knocked out nor holding a pose, before it is knocked out
    // so that the get-up animations bring it back up.
    static constexpr float kTippedDegrees = 60;
    static constexpr float kTippedSeconds = 2;
    // Game seconds such a creature then lies still before its get-up animation starts.
    static constexpr float kTippedRestSeconds = 0.5f;
    // Degrees per second at most of the turn a part gets when it dies and goes limp.
    static constexpr float kLimpSpin = 40;
    // Weights of the whole creature that carry its trunk up while it gets up from lying flat.
    static constexpr float kGetUpLift = 1.5f;
    // Degrees from upright within which the main part counts as up at the end of a get-up.
    static constexpr float kUprightDegrees = 35;
    // Degrees per game second at most that a part turns upright while getting up.
    static constexpr float kGetUpTurnSpeed = 240;

    // Degrees a joint may be bent past a limit before it breaks.
    static constexpr float kBreakMargin = 30;
    // Real seconds between two looks of the joint-angle watch.
    static constexpr float kAngleCheckSeconds = 0.5f;

    // --- Operations --------------------------------------------------------------------------
    // Knocks this part (and its childParts tree) out for a random [knockoutTime) whole seconds;
    // nothing on an immortal or inactive part.
    void StartKnockout();
    // The knockout sequence for `time` seconds of game time; the caller runs it on a component
    // of its choice (StartSequence). Ends by getting the creature up when this is its main part.
    Sequence Knockout(float time);
    // Balances toward targetRotation from the present rotation at about kEaseBackSpeed
    // instead of at once (smoothly, so the part starts and ends at rest).
    void EaseBack();
    // Sets forceDivider here and, with setToChild, on the whole childParts tree.
    void SetForceDivier(float forceDivider, bool setToChild);
    // Mirrors the joint limits and flips side.
    void ReverseJoint();
    // Aligns the joint limits with the own x scale (first frame when updateSideOnStart).
    void UpdateSide();
    // Paints the torn-joint wound at partConnection.
    void PaintPartConnection();
    // Breaks the joint: limits off, the part dies, optional sound, the angle watch stops.
    void BreakPart(bool playSound);
    // Wakes the body and gives it the small start a body going limp makes (at death and at a
    // knockout), so that a creature standing balanced folds at its joints.
    void GoLimp();
    // Restores the joint limits and restarts the angle watch 2 s later.
    void MendPart();
    void PlayBreakSound();
    // While the creature is grounded and this part alive: impulse vector x force.
    void Jump(Vec2 vector, float force);

    // The part's LivingBehaviour (through po), or nullptr.
    LivingBehaviour* living() const;
    bool IsAlive() const;
    bool IsImmortal() const;
    // The part touches something now.
    bool IsTouching() const { return touching_ > 0; }
    // Speed before the present physics step (contacts are told after it), units/s.
    float speedBeforeStep() const { return velocityBefore_.Length(); }
    // Counts the knockouts started on this part; only the newest one ends it.
    uint64_t knockoutStamp() const { return knockoutStamp_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnJointBreak(float breakForce, Component& joint) override;
    void OnDestroy() override;

  private:
    Sequence CheckAngle();
    Sequence MendSequence();
    void StartAngleWatch();
    void SetStabilizator(bool value);
    // The joint angle past the limits (by side) that breaks it; pure, for the watch.
    bool IsPastLimits(float angle) const;
    // The signed turn (degrees) from `current` to `targetDegrees` that the joint allows: for a
    // turn of 90 degrees or more, or any turn with alwaysWithinLimits, the way through the
    // joint's range, stopping at its limit while the goal is out of reach.
    float TurnToward(float current, float targetDegrees, bool alwaysWithinLimits = false) const;
    // The rotation the balance aims at now: targetRotation, or the way there while easing.
    float BalanceGoal(double now);
    // On the main part while getting up: carries the trunk up toward its standing height.
    void HelpUp(Rigidbody& body);
    // The part lives again: a stabilizing part already on the ground stands on it again.
    void Revived();
    // On the main part: knocks out a creature that has lain tipped over for kTippedSeconds.
    void WatchTipping(double now, float rotation);

    // --- Runtime (rebuilt on load, never copied) ---
    mutable Ref<LivingBehaviour> living_;  // what living() found last; looked up again once gone
    uint64_t knockoutStamp_ = 0;
    float easeFrom_ = 0;        // rotation when the ease back began, degrees
    float easeTurn_ = 0;        // the whole turn of the ease, degrees
    double easeStart_ = 0;      // game time the ease began
    float easeSeconds_ = 0;     // 0 when not easing
    double tippedSince_ = -1;   // game time the main part tipped over, < 0 while upright
    bool wasAlive_ = true;      // life at the last physics step
    int touching_ = 0;          // contacts begun and not ended
    float standingHeight_ = 0;  // main part: distance to the feet when standing, units
    Vec2 velocityBefore_;       // velocity before the present step, units/s
};

// The part-space angle helpers the balance uses.
// Rotation of a transform as 0..360 degrees.
float RotationZ(float degrees);

}  // namespace qb
