/*
 * Runs a jointed creature as one body: it poses the parts, tells standing from falling, makes them
 * jump together, mirrors them to turn around and destroys them together. SetAnimation saves the
 * parts' own settings before a pose overrides them, and StopAnimation writes them back. Grounded
 * takes in the ground reports; it ends the falling and landing poses and starts FallCheck, which
 * waits and then decides whether the creature falls. The sequences and these methods meet through
 * flags such as isJumping, isLanding, isFalling and isFallCoroutine. The saved lists are indexed
 * like bodyPartsBeh, so that order must not change between saving and restoring.
 */
#include "creatures/humanoid_behaviour.h"

#include <algorithm>
#include <cmath>

#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "world/action_manager.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
HingeJoint* JointOf(LivingPart* part) {
    return part ? part->connectedJoint.Get() : nullptr;
}
}  // namespace

// Tries the object itself, then the link its LivingPart keeps, then climbs the parents with both
// tests at each step, so that something hung on a body part finds the creature as well. Returns
// nullptr for objects that belong to none.
HumanoidBehaviour* HumanoidBehaviour::Of(GameObject& part) {
    if (auto* own = part.GetComponent<HumanoidBehaviour>()) return own;
    if (auto* living = part.GetComponent<LivingPart>())
        if (HumanoidBehaviour* human = living->humanBeh.Get()) return human;
    // Before the first frame the parts still hang under the creature's root.
    for (Transform* t = part.transform().parent(); t; t = t->parent()) {
        if (auto* human = t->gameObject().GetComponent<HumanoidBehaviour>()) return human;
        if (auto* living = t->gameObject().GetComponent<LivingPart>())
            if (HumanoidBehaviour* human = living->humanBeh.Get()) return human;
    }
    return nullptr;
}

// No direction is stored: the sign of the x scale is the facing, and a scale of 0 counts as 1.
int HumanoidBehaviour::facing() const {
    return transform().localScale().x < 0 ? -1 : 1;
}

const Animation* HumanoidBehaviour::currentAnimation() const {
    // StopAnimation leaves the ID at -1, so having no current animation is an ordinary case for
    // callers to handle.
    if (currentAnimationID < 0 || currentAnimationID >= static_cast<int>(animations.size()))
        return nullptr;
    return &animations[static_cast<size_t>(currentAnimationID)];
}

bool HumanoidBehaviour::IsFreeFalling() const {
    double now = scene().time().time();
    // Three clocks must have run out: the time since the feet left the ground, the time since the
    // last noted touch and the flight of a jump. One recent event is enough to say no.
    if (isGrounded || now - airborneSince_ < kAirborneBeforeFalling ||
        now - lastTouch_ < kAirborneBeforeFalling || now - jumpedAt_ <= kJumpFlightSeconds)
        return false;
    // A creature lying on the ground is not falling, whatever its feet touch.
    for (const Ref<LivingPart>& ref : bodyPartsBeh)
        if (LivingPart* part = ref.Get(); part && part->IsTouching()) return false;
    return true;
}

// Restarts the touch clock that IsFreeFalling reads; isGrounded stays as it is.
void HumanoidBehaviour::NoteTouch() {
    lastTouch_ = scene().time().time();
}

void HumanoidBehaviour::HardLanding() {
    // The whole body is stopped by the landing, not only the part that touches: each part is
    // hurt as if it had hit the ground at its own momentum, scaled to what a body absorbs.
    for (const Ref<LivingPart>& ref : bodyPartsBeh) {
        LivingPart* part = ref.Get();
        LivingBehaviour* living = part ? part->living() : nullptr;
        Rigidbody* body = part ? part->rb.Get() : nullptr;
        if (!living || !body || living->isDead) continue;
        // Mass times speed gives the momentum: a part of mass 2 at speed 10 takes an impact of 20
        // * kLandingJolt. Heavy parts are therefore hurt more than light ones at the same speed.
        living->TakeImpact(body->mass() * part->speedBeforeStep() * kLandingJolt);
    }
}

// Sitting counts by its own flag; the other low poses count while an animation is playing and its
// ID is in the list.
bool HumanoidBehaviour::IsHoldingLowPose() const {
    if (isSitting) return true;
    return isAnimating && std::find(lowPoseAnimationIDs.begin(), lowPoseAnimationIDs.end(),
                                    currentAnimationID) != lowPoseAnimationIDs.end();
}

// A creature without a main part counts as alive, so the methods that ask here still work for it.
bool HumanoidBehaviour::MainPartAlive() const {
    LivingBehaviour* main = mainLivingBehaviour.Get();
    return !main || !main->isDead;
}

// --- Lifecycle ----------------------------------------------------------------------------------

void HumanoidBehaviour::Awake() {
    _transform = &transform();
    // A fresh creature has touched nothing yet: its fall counts from here.
    airborneSince_ = lastTouch_ = scene().time().time();
    StartFallCheck();
}

void HumanoidBehaviour::Start() {
    PhysicsWorld& physics = scene().System<PhysicsWorld>();
    for (size_t i = 0; i < bodyParts.size(); ++i) {
        Collider* a = bodyParts[i].Get();
        if (!a) continue;
        // Starting at i + 1 visits each pair once: three parts give 0-1, 0-2 and 1-2. The
        // additional elements ignore the body parts, but no pair of two elements is set here.
        for (size_t j = i + 1; j < bodyParts.size(); ++j)
            if (Collider* b = bodyParts[j].Get()) physics.IgnoreCollision(*a, *b, true);
        for (auto& element : additionalElements)
            if (Collider* b = element.Get()) physics.IgnoreCollision(*a, *b, true);
    }
    // The creature is one entry in the registry, and it is this object: the holder it was built
    // under goes a moment later (DestroyExtraParents), so a spawner's entry for it moves here.
    bool recorded = false;
    // ReplaceObject stands before the ||, so it still runs for the remaining holders after one of
    // them has been recorded.
    for (auto& container : extraParents)
        if (GameObject* holder = container.Get())
            recorded = ActionManager::ReplaceObject(*holder, gameObject()) || recorded;
    if (!recorded) ActionManager::AddObject(gameObject());
    // The elements leave the hierarchy with their world pose kept. From then on they are no
    // children of the creature, which is why DestroyHuman has to destroy them itself.
    for (auto& element : additionalElements)
        if (Collider* c = element.Get()) c->transform().SetParent(nullptr, true);
    // The animation rig lives apart from the parts: it keeps world angles for the targets.
    if (Animator* rig = animator.Get(); rig && &rig->gameObject() != &gameObject())
        rig->transform().SetParent(nullptr, true);
    StartSequence(DestroyExtraParents());
}

// Waits in real time, so the speed of game time does not matter. The references are looked up
// after the wait, since a holder may be gone by then.
Sequence HumanoidBehaviour::DestroyExtraParents() {
    co_await WaitRealSeconds{kExtraParentsSeconds};
    for (auto& container : extraParents)
        if (GameObject* object = container.Get()) scene().Destroy(*object);
}

void HumanoidBehaviour::OnDestroy() {
    DestroyHuman();
}

// --- Animations ----------------------------------------------------------------------------------

void HumanoidBehaviour::SaveParametres() {
    size_t n = bodyPartsBeh.size();
    savedPartForces.assign(n, 0);
    savedAnimationForces.assign(n, 0);
    savedAnimationStates.assign(n, false);
    savedBruiseThreshold.assign(n, 0);
    savedJointsLimits.assign(n, JointAngleLimits{});
    savedUsingLimits.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        LivingPart* part = bodyPartsBeh[i].Get();
        if (!part) continue;
        savedPartForces[i] = part->force;
        savedAnimationForces[i] = part->animForce;
        savedAnimationStates[i] = part->isAnimating;
        if (LivingBehaviour* living = part->living())
            savedBruiseThreshold[i] = living->bruiseThreshold;
        if (HingeJoint* joint = JointOf(part)) {
            savedJointsLimits[i] = joint->limits();
            savedUsingLimits[i] = joint->useLimits();
        }
    }
    parametresSaved_ = true;
}

void HumanoidBehaviour::SetAnimation(int animationId) {
    // A refused request returns before anything is touched, so the current pose goes on.
    if (!MainPartAlive() || animationId < 0 || animationId >= static_cast<int>(animations.size()))
        return;
    // The old pose must end before the snapshot. If a part has force 10 and the old pose set it to
    // 3, saving now would store 3, and the part would never get its 10 back.
    if (isAnimating) StopAnimation();
    SaveParametres();
    currentAnimationID = animationId;
    const Animation& animation = animations[static_cast<size_t>(animationId)];
    if (Animator* rig = animator.Get()) {
        // StopAnimation may have set this trigger a moment ago; left standing, it could pull the
        // rig to Idle instead of the new animation.
        rig->ResetTrigger("Idle");
        rig->SetTrigger(animation.animationName);
    }
    for (const AnimatedPart& animated : animation.animatedParts) {
        LivingPart* part = animated.livingPart.Get();
        if (!part) continue;
        // A force of 0 means that the pose keeps the part's own force. The other overrides have
        // their own flag or, like the bruise threshold, need a value above 0.
        if (animated.balancingForce != 0) part->force = animated.balancingForce;
        part->isAnimating = animated.isAnimated;
        if (animated.isChangeAnimationForce) part->animForce = animated.animationForce;
        // Limits are given for side 1 and multiplied by the part's side: with a side of -1, limits
        // of 10 and 40 become -10 and -40.
        if (HingeJoint* joint = JointOf(part); animated.isChangeLimits && joint)
            joint->SetLimits({static_cast<float>(animated.jointLimitsMin) * part->side,
                              static_cast<float>(animated.jointLimitsMax) * part->side});
        if (LivingBehaviour* living = part->living(); animated.bruiseThreshold > 0 && living)
            living->bruiseThreshold = animated.bruiseThreshold;
    }
    isAnimating = true;
}

void HumanoidBehaviour::StopAnimation() {
    currentAnimationID = -1;
    if (Animator* rig = animator.Get()) {
        // Clears the triggers of all animations, not just the current one, so that none left
        // waiting starts a pose after Idle.
        for (const Animation& animation : animations) rig->ResetTrigger(animation.animationName);
        rig->SetTrigger("Idle");
    }
    // Before the first SetAnimation nothing has been saved, and the parts keep the settings they
    // have.
    if (parametresSaved_) {
        size_t n = std::min(bodyPartsBeh.size(), savedPartForces.size());
        for (size_t i = 0; i < n; ++i) {
            LivingPart* part = bodyPartsBeh[i].Get();
            if (!part) continue;
            part->force = savedPartForces[i];
            part->animForce = savedAnimationForces[i];
            // A part that followed the animation comes back to its balance gently.
            if (part->isAnimating && !savedAnimationStates[i]) part->EaseBack();
            part->isAnimating = savedAnimationStates[i];
            if (LivingBehaviour* living = part->living())
                living->bruiseThreshold = savedBruiseThreshold[i];
            if (HingeJoint* joint = JointOf(part); joint && i < savedJointsLimits.size()) {
                joint->SetLimits(savedJointsLimits[i]);
                joint->SetUseLimits(savedUsingLimits[i]);
            }
        }
    }
    isAnimating = false;
    // Sitting is a pose, so it ends with the animation; Sit relies on this order.
    isSitting = false;
}

// The sign of `side` is the direction, and 0 keeps the present one. While the flip cooldown runs
// ReverseBody does nothing, and the creature walks on the way it already faces.
void HumanoidBehaviour::Walk(float side) {
    if (isJumping) return;
    int face = facing();
    if ((side > 0 && face < 0) || (side < 0 && face > 0)) ReverseBody();
    // Walk may be called again while the creature walks; setting the same animation anew would
    // stop it and start it over.
    if (currentAnimationID != walkAnimationID) SetAnimation(walkAnimationID);
}

void HumanoidBehaviour::Jump() {
    if (isJumping) return;
    SetAnimation(kJumpAnimation);
    if (gameObject().activeInHierarchy()) StartSequence(JumpSequence());
    // Blocks Walk and further jumps until JumpSequence clears it after the push.
    isJumping = true;
}

// Waits jumpTime in the jump pose, pushes the parts off, then watches the flight until Grounded or
// the time limit ends the landing.
Sequence HumanoidBehaviour::JumpSequence() {
    co_await WaitSeconds{jumpTime};
    Vec2 direction = transform().up();
    if (currentAnimationID == walkAnimationID)
        direction = direction + transform().right() * static_cast<float>(facing()) / 3.0f;
    // The moment of the push, not of the call to Jump: IsFreeFalling, Grounded and the loop below
    // measure the flight from here.
    jumpedAt_ = scene().time().time();
    for (auto& ref : bodyPartsBeh) {
        LivingPart* part = ref.Get();
        if (!part || !part->applyJumpForce) continue;
        LivingBehaviour* living = part->living();
        // A part with no health left gives no push; a part without a LivingBehaviour still does.
        if (living && living->health <= 0) continue;
        part->Jump(direction, jumpForce);
    }
    co_await WaitSeconds{0.025f};
    // From here the creature may walk again, while isLanding keeps the jump pose under watch and
    // stops Grounded from starting a fall check.
    isJumping = false;
    isLanding = true;
    // A foot that bounces back at take-off is not the landing: the landing is the first time
    // the creature stands after a moment of flight (Grounded), or here when its feet were
    // back on the ground before that moment and never left it again.
    while (isLanding && scene().time().time() - jumpedAt_ < kJumpFlightSeconds &&
           !(isGrounded && scene().time().time() - jumpedAt_ >= kJumpLeastFlight))
        co_await WaitPhysicsStep{};
    // Grounded has seen the landing and ended the pose already.
    if (!isLanding) co_return;
    isLanding = false;
    // Another animation may have begun during the flight; that one is left playing.
    if (isAnimating && currentAnimationID == kJumpAnimation) StopAnimation();
}

void HumanoidBehaviour::Sit() {
    SetAnimation(kSitAnimation);
    // Set after SetAnimation, because the StopAnimation inside it clears the flag.
    isSitting = true;
}

// --- Standing and falling ------------------------------------------------------------------------

void HumanoidBehaviour::Grounded(bool grounded, float drag, float angularDrag) {
    for (auto& ref : bodyPartsBeh) {
        LivingPart* part = ref.Get();
        if (!part) continue;
        part->isGlobalGrounded = grounded;
        PhysicalBehaviour* physical = part->po.Get();
        // A submerged part is told about the ground but keeps its present drag.
        if (physical && physical->isSumberged) continue;
        if (Rigidbody* body = part->rb.Get()) {
            body->SetDrag(drag);
            body->SetAngularDrag(angularDrag);
        }
    }
    // Stamped on the change from standing to airborne, so repeated reports of no ground do not
    // restart the clock.
    if (isGrounded && !grounded) airborneSince_ = scene().time().time();
    isGrounded = grounded;
    if (isFalling) {
        if (isAnimating) StopAnimation();
        isFalling = false;
    } else if (!isLanding && !isFallCoroutine) {
        // One check at a time, and none during a landing, where the jump pose is still being held.
        StartFallCheck();
    }
    // The jump's pose is held through the flight and ends as the feet come down again, not as
    // they leave the ground (which may be told only after the jump's impulse).
    if (isLanding && grounded && scene().time().time() - jumpedAt_ >= kJumpLeastFlight) {
        isLanding = false;
        if (isAnimating) StopAnimation();
    }
}

// An inactive creature starts no sequence and leaves the flag down, so a later call can still
// start the check. The flag goes up before the sequence starts, which keeps Grounded from starting
// a second one.
void HumanoidBehaviour::StartFallCheck() {
    if (!gameObject().activeInHierarchy()) return;
    isFallCoroutine = true;
    StartSequence(FallCheck());
}

// Decides once, after the delay, whether the creature falls. A single reason against it ends the
// check without changing the pose, and a later Grounded or SetDragState may start another.
Sequence HumanoidBehaviour::FallCheck() {
    co_await WaitSeconds{fallCheckTime};
    // A walking creature leaves the ground for a step now and then: only a creature that has
    // been off the ground for a moment is falling.
    while (!isGrounded && scene().time().time() - airborneSince_ < kAirborneBeforeFalling)
        co_await WaitSeconds{0.05f};
    // Cleared ahead of the tests, so whichever of them ends the sequence, the next check can
    // start.
    isFallCoroutine = false;
    LivingBehaviour* main = mainLivingBehaviour.Get();
    PhysicalBehaviour* mainPhysical = main ? main->physicalBehaviour.Get() : nullptr;
    Rigidbody* body = mainPhysical ? mainPhysical->rb.Get() : nullptr;
    if (isDragged || isGrounded) co_return;
    if (mainPhysical && mainPhysical->isSumberged) co_return;
    if (!MainPartAlive()) co_return;
    // Without gravity a creature off the ground floats and does not fall.
    if (body && body->gravityScale() == 0) co_return;
    if (std::find(ignoredAnimationsIDs.begin(), ignoredAnimationsIDs.end(), currentAnimationID) !=
        ignoredAnimationsIDs.end())
        co_return;
    // One part that stands, touches something or is under water is enough to call the fall off,
    // even when the feet are free.
    for (auto& ref : bodyPartsBeh) {
        LivingPart* part = ref.Get();
        if (!part) continue;
        PhysicalBehaviour* physical = part->po.Get();
        if (part->isLocalGrounded || part->IsTouching() || (physical && physical->isSumberged))
            co_return;
    }
    if (std::find(stabilizators.begin(), stabilizators.end(), true) != stabilizators.end())
        co_return;
    SetAnimation(kFallingAnimation);
    // Marks the pose as a fall, which Grounded and SetDragState look for when they end it.
    isFalling = true;
}

// Being dragged ends a fall at once. A creature let go in the air needs a new check, because
// FallCheck gives up while isDragged is set.
void HumanoidBehaviour::SetDragState(bool value) {
    isDragged = value;
    if (value) {
        if (isFalling) {
            if (isAnimating) StopAnimation();
            isFalling = false;
        }
    } else if (!isGrounded && !isFalling && !isFallCoroutine && gameObject().activeInHierarchy()) {
        StartFallCheck();
    }
}

// --- Turning around ------------------------------------------------------------------------------

void HumanoidBehaviour::ReverseBody() {
    if (isFlipCooldown) return;
    // The cooldown is set only where its sequence can run; on an inactive creature nothing would
    // clear it, and it could not turn again.
    if (gameObject().activeInHierarchy()) {
        isFlipCooldown = true;
        StartSequence(FlipCooldown());
    }
    savedJointsLimits.clear();
    savedUsingLimits.clear();
    std::vector<Transform*> objects;
    std::vector<HandBehaviour*> holding;
    for (auto& ref : bodyPartsBeh) {
        LivingPart* part = ref.Get();
        if (!part) {
            // Stands in for a missing part, so that the lists keep one entry for each of
            // bodyPartsBeh.
            savedJointsLimits.push_back({});
            savedUsingLimits.push_back(false);
            continue;
        }
        part->ReverseJoint();
        HingeJoint* joint = JointOf(part);
        savedJointsLimits.push_back(joint ? joint->limits() : JointAngleLimits{});
        savedUsingLimits.push_back(joint && joint->useLimits());
        objects.push_back(&part->transform());
        // What a hand holds turns with it; the hold is made again once both are mirrored.
        auto* hand = part->gameObject().GetComponent<HandBehaviour>();
        GameObject* item = hand ? hand->grabbed.Get() : nullptr;
        if (!item) continue;
        // An item held by both hands goes into the list once, though each hand gives up its own
        // joint and is noted for holding it again.
        if (std::find(objects.begin(), objects.end(), &item->transform()) == objects.end())
            objects.push_back(&item->transform());
        hand->RemoveJoint();
        holding.push_back(hand);
    }
    // The rig is mirrored with the body, so that the angles it gives as targets suit the new side.
    if (Animator* rig = animator.Get()) objects.push_back(&rig->transform());
    for (auto& element : additionalElements)
        if (Collider* c = element.Get()) objects.push_back(&c->transform());
    MassFlip(objects);
    std::vector<std::pair<Ref<HandBehaviour>, Ref<Rigidbody>>> holds;
    for (HandBehaviour* hand : holding) {
        PhysicalBehaviour* physical = hand->grabbedBehaviour.Get();
        Rigidbody* body = physical ? physical->rb.Get() : nullptr;
        // Items without a PhysicalBehaviour, or whose behaviour has no body set, are held by the
        // Rigidbody on the object itself.
        if (!body) body = hand->grabbed.Get()->GetComponent<Rigidbody>();
        if (!body) continue;
        // The item has no joint until the hold is made again, and the speed MassFlip gave back
        // would carry it out of the hand in that time.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        holds.emplace_back(hand, body);
    }
    if (!holds.empty() && gameObject().activeInHierarchy())
        StartSequence(HoldAgainAfterTurn(std::move(holds)));
}

// Keeps references and looks them up after the wait, since the hand or the item may be destroyed
// meanwhile.
Sequence HumanoidBehaviour::HoldAgainAfterTurn(
    std::vector<std::pair<Ref<HandBehaviour>, Ref<Rigidbody>>> holds) {
    co_await WaitRealSeconds{kHoldAgainSeconds};
    for (auto& [ref, body] : holds) {
        HandBehaviour* hand = ref.Get();
        Rigidbody* rb = body.Get();
        // Let go of meanwhile, or holding something else: nothing to hold again.
        if (hand && rb && hand->grabbed.Get() == &rb->gameObject()) hand->CreateJoint(*rb);
    }
}

Sequence HumanoidBehaviour::FlipCooldown() {
    co_await WaitRealSeconds{kFlipCooldownSeconds};
    isFlipCooldown = false;
}

// Mirrors the objects about the vertical line through the creature. With the creature at x = 5, a
// part at x = 7 goes to x = 3, an angle of 30 becomes -30 and a velocity of (2, 1) becomes (-2,
// 1).
void HumanoidBehaviour::MassFlip(const std::vector<Transform*>& objects) {
    // Bodies keep their unwrapped angles: a mirrored body turns to minus its angle exactly, so
    // every joint angle between two parts is mirrored too (never off by a whole turn).
    struct Before {
        Transform* transform;
        Transform* parent;
        Rigidbody* body;
        float rotation;
        Vec2 velocity;
        float angularVelocity;
    };
    // All states are recorded before the first object changes parent, so the old parents, angles
    // and speeds are read untouched.
    std::vector<Before> before;
    before.reserve(objects.size());
    for (Transform* t : objects) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        Before b{t, t->parent(), body, 0, {}, 0};
        if (body && body->hasBody()) {
            b.rotation = body->rotation();
            b.velocity = body->velocity();
            b.angularVelocity = body->angularVelocity();
        }
        before.push_back(b);
    }
    GameObject& pivot = scene().CreateObject("Flip Pivot");
    pivot.transform().SetPosition(transform().position());
    // Hung under the pivot with their world poses kept, the objects are all mirrored by the one
    // change of scale below.
    for (Before& b : before) b.transform->SetParent(&pivot.transform(), true);
    Vec3 scale = pivot.transform().localScale();
    pivot.transform().SetLocalScale({-scale.x, scale.y, scale.z});
    for (Before& b : before) {
        Transform* parent = b.parent;
        // An object with a PhysicalBehaviour goes back under the parent noted there, or under
        // none; the others return to the parent they had before.
        if (auto* physical = b.transform->gameObject().GetComponent<PhysicalBehaviour>()) {
            GameObject* saved = physical->parent.Get();
            parent = saved ? &saved->transform() : nullptr;
        }
        b.transform->SetParent(parent, true);
        if (b.body && b.body->hasBody()) {
            // Read after the object has left the pivot, when its transform holds the mirrored
            // place. The angle comes from the record instead, since a transform need not keep
            // whole turns: 370 must become -370.
            Vec2 at = b.transform->position();
            b.body->SetRotation(-b.rotation);
            b.body->SetPosition(at);
            b.body->SetVelocity({-b.velocity.x, b.velocity.y});
            b.body->SetAngularVelocity(-b.angularVelocity);
        }
    }
    // Destroyed last, when no object hangs under it any more; its children would go with it.
    scene().Destroy(pivot);
}

// --- Collisions, control and destruction ---------------------------------------------------------

void HumanoidBehaviour::DisableCollision(Collider& col, bool value) {
    PhysicsWorld& physics = scene().System<PhysicsWorld>();
    for (auto& part : bodyParts)
        if (Collider* c = part.Get(); c && c != &col) physics.IgnoreCollision(col, *c, value);
    for (auto& element : additionalElements)
        if (Collider* c = element.Get(); c && c != &col) physics.IgnoreCollision(col, *c, value);
}

// Works as a switch: asking again for the creature under control lets go of it. Without a
// controller nothing happens.
void HumanoidBehaviour::SetHumanoidControl() {
    HumanoidController* controller = HumanoidController::Instance;
    if (!controller) return;
    if (controller->humanBehaviour.Get() == this)
        controller->StopHumanControl();
    else
        controller->SetHumanControl(*this, armsToControl);
}

void HumanoidBehaviour::DestroyHuman() {
    // OnDestroy calls this too, so the flag keeps a destruction begun here from running a second
    // time.
    if (destroying_) return;
    destroying_ = true;
    // Control ends first, while the creature's parts have not yet been queued for destruction.
    if (HumanoidController* controller = HumanoidController::Instance;
        controller && controller->humanBehaviour.Get() == this)
        controller->StopHumanControl();
    Scene& world = scene();
    for (auto& part : bodyParts)
        if (Collider* c = part.Get(); c && !c->gameObject().isDestroyQueued())
            world.Destroy(c->gameObject());
    for (auto& element : additionalElements)
        if (Collider* c = element.Get(); c && !c->gameObject().isDestroyQueued())
            world.Destroy(c->gameObject());
    // Start has moved a separate rig out of the hierarchy, so it would stay behind if it were not
    // destroyed here.
    if (Animator* rig = animator.Get(); rig && !rig->gameObject().isDestroyQueued())
        world.Destroy(rig->gameObject());
}

}  // namespace qb
