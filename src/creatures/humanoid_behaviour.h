// HumanoidBehaviour: a whole ragdoll creature. It owns the list of body parts, keeps the parts
// from colliding with each other, decides whether the creature stands, falls or lands, plays
// poses and movements ("animations") by rewriting the balancing parameters of the parts for a
// while and restoring them, walks, jumps, sits, turns to face the other way by mirroring the
// whole body, and destroys all parts together.
//
// Invariants:
// - The object carrying this component is one of the body parts; its x scale sign is the
//   facing (+ right, - left) and its position is the turning pivot.
// - bodyParts[i] and bodyPartsBeh[i] describe the same part; a missing part keeps its slot in
//   the saved parameter lists (zeros), so indices stay aligned.
// - currentAnimationID is -1 exactly when no animation runs (isAnimating false).
// - Fields are public tuning set by the creature templates; the values below are the defaults.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/physics/joint_settings.h"
#include "platform/render/sprite.h"

namespace qb {

class Animator;
class BerserkModBehaviour;
class Collider;
class GameObject;
class HandBehaviour;
class HumanoidEmoteController;
class LivingBehaviour;
class LivingPart;
class Rigidbody;
class Transform;

// How one part takes part in an animation.
struct AnimatedPart {
    Ref<LivingPart> livingPart;
    float balancingForce = 0;  // 0 keeps the part's force
    float animationForce = 0;
    bool isChangeLimits = false;
    bool isChangeAnimationForce = false;
    int jointLimitsMax = 0;   // degrees
    int jointLimitsMin = 0;   // degrees
    int bruiseThreshold = 0;  // <= 0 keeps the part's
    bool isAnimated = false;  // value for the part's isAnimating
};

struct Animation {
    std::string animationName;  // trigger sent to the animator
    std::vector<AnimatedPart> animatedParts;
    bool isExtraAnimation = false;  // listed under "More Poses >"
};

class HumanoidBehaviour : public Component {
    QB_COMPONENT(HumanoidBehaviour)
  public:
    HumanoidBehaviour() = default;

    // Animation ids every humanoid uses.
    static constexpr int kSitAnimation = 1;
    static constexpr int kJumpAnimation = 2;
    static constexpr int kFallingAnimation = 3;
    static constexpr int kGetUpForwardAnimation = 5;
    static constexpr int kGetUpBackwardAnimation = 6;
    static constexpr int kRunAnimation = 19;

    // --- Template settings (not saved) ---
    std::vector<Ref<Collider>> bodyParts;  // colliders of all body parts
    std::vector<Ref<LivingPart>> foots;
    std::vector<Ref<LivingPart>> bodyPartsBeh;      // same order as bodyParts
    std::vector<Ref<Collider>> additionalElements;  // extra pieces, never colliding with parts
    Ref<LivingBehaviour> mainLivingBehaviour;
    Ref<LivingPart> mainLivingPart;             // root of the knockout tree
    std::vector<Ref<GameObject>> extraParents;  // template containers, destroyed after start
    bool isCanBeControlled = true;
    std::vector<Ref<LivingPart>> armsToControl;  // in button order
    SpritePtr controlSprite;
    float jumpForce = 35;   // impulse per part, N·s
    float jumpTime = 1.5f;  // s from the jump animation to the impulse
    Ref<Animator> animator;
    Ref<HumanoidEmoteController> emoteController;
    Ref<BerserkModBehaviour> berserkModBehaviour;  // may be absent
    float fallCheckTime = 3;                       // s
    std::vector<Animation> animations;             // indexed by id
    int walkAnimationID = 0;
    int zombieWalkAnimationID = 7;
    int sinkingAnimationID = 0;
    int electrickShockAnimationID = 0;
    std::vector<int> ignoredAnimationsIDs;  // the fall check never starts falling during these
    std::vector<int> lowPoseAnimationIDs;   // sitting, kneeling or bowing on purpose

    // --- Saved state ---
    int currentAnimationID = -1;
    std::vector<float> savedPartForces;

    // --- Runtime (rebuilt on load, never copied) ---
    std::vector<bool> stabilizators;  // one slot per stabilizing part: touches ground
    bool isAnimating = false;
    std::vector<Ref<Collider>> wearedClothesColliders;
    std::vector<Ref<Collider>> grabbedWeaponColliders;
    bool isFallCoroutine = false;  // a fall check is pending
    bool isDragged = false;
    bool isGrounded = false;
    bool isFalling = false;
    bool isJumping = false;
    bool isLanding = false;
    bool isSitting = false;
    bool isFlipCooldown = false;
    std::vector<float> savedAnimationForces;
    std::vector<bool> savedAnimationStates;
    std::vector<JointAngleLimits> savedJointsLimits;
    std::vector<bool> savedUsingLimits;
    std::vector<int> savedBruiseThreshold;
    Transform* _transform = nullptr;  // own transform (lives as long as this component)

    // Real seconds a turn blocks the next one.
    static constexpr float kFlipCooldownSeconds = 0.2f;
    // Real seconds after a turn before the hands hold what they held again.
    static constexpr float kHoldAgainSeconds = 0.01f;
    // Real seconds after the first frame before the template containers go.
    static constexpr float kExtraParentsSeconds = 0.1f;

    // The creature a body part (or the creature's own object) belongs to, or nullptr.
    static HumanoidBehaviour* Of(GameObject& part);

    // --- Operations --------------------------------------------------------------------------
    // Starts animation `animationId`; ignored when the main part is dead or the id is unknown.
    void SetAnimation(int animationId);
    // Ends the running animation and restores the saved part parameters.
    void StopAnimation();
    // Turns toward `side` (joystick direction) and starts the walk animation.
    void Walk(float side);
    // Jump animation, then the impulse after jumpTime.
    void Jump();
    // Animation 1, seated.
    void Sit();
    // Called by the parts when the creature starts or stops standing.
    void Grounded(bool isGrounded, float drag, float angularDrag);
    // Turns the whole creature (and what it holds) to face the other way.
    void ReverseBody();
    // `col` ignores (true) or collides again with (false) every body part and extra piece.
    void DisableCollision(Collider& col, bool value);
    // Toggles player control of this creature.
    void SetHumanoidControl();
    // Drag started (true) or ended (false).
    void SetDragState(bool value);
    // Destroys every body part and extra piece.
    void DestroyHuman();
    // Listeners for the parts' onDrag and onDragEnded events.
    void OnPartDragged() { SetDragState(true); }
    void OnPartDragEnded() { SetDragState(false); }

    // Off the ground for a moment and not in the flight of its own jump: a landing now is a
    // fall (a walking creature leaves the ground for a step now and then, and a jump lands).
    bool IsFreeFalling() const;
    // A part touched something or left it now (the fall clock starts again).
    void NoteTouch();
    // The creature hit the ground out of a fall: every living part takes the damage of its
    // impact table for its own momentum (kLandingJolt of mass x speed).
    void HardLanding();
    // Sitting or running one of lowPoseAnimationIDs: a tipped body is meant to be so.
    bool IsHoldingLowPose() const;
    // +1 facing right, -1 facing left.
    int facing() const;
    // The running animation's record, or nullptr.
    const Animation* currentAnimation() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SaveParametres();
    void StartFallCheck();
    Sequence FallCheck();
    Sequence JumpSequence();
    Sequence FlipCooldown();
    // Holds the items the hands held before a turn again, once both are mirrored.
    Sequence HoldAgainAfterTurn(std::vector<std::pair<Ref<HandBehaviour>, Ref<Rigidbody>>> holds);
    Sequence DestroyExtraParents();
    // Mirrors `objects` about this object's position.
    void MassFlip(const std::vector<Transform*>& objects);
    bool MainPartAlive() const;

    // Game seconds a creature must be off the ground before a fall check finds it falling.
    static constexpr float kAirborneBeforeFalling = 0.3f;

    // --- Runtime (rebuilt on load, never copied) ---
    bool parametresSaved_ = false;
    double airborneSince_ = 0;  // game time the creature last left the ground
    double lastTouch_ = 0;      // game time any part last began or ended a contact
    // Fraction of a part's momentum (N·s) that a landing out of a fall puts on it: a drop of
    // 7 units hurts the trunk a little, one of 25 units hurts every part.
    static constexpr float kLandingJolt = 0.5f;
    double jumpedAt_ = -1e9;  // game time of the last jump impulse
    // Game seconds after a jump impulse during which landing is the jump's own.
    static constexpr float kJumpFlightSeconds = 2.5f;
    // Game seconds after the impulse before a touch of the ground is the jump's landing.
    static constexpr float kJumpLeastFlight = 0.2f;
    bool destroying_ = false;
};

}  // namespace qb
