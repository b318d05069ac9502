#include "creatures/living_part.h"

#include <algorithm>
#include <cmath>

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/wound_behaviour.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

float RotationZ(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

namespace {
// Each knockout stamps the part; only the newest one may end it, so a second blow during a
// knockout lengthens it instead of being cut short by the first one's timer.
Sequence KnockoutSequence(Ref<LivingPart> self, float time, uint64_t stamp);

bool Active(const Component& c) {
    return c.gameObject().activeInHierarchy();
}
}  // namespace

// --- Life ---------------------------------------------------------------------------------------

LivingBehaviour* LivingPart::living() const {
    // Read every step by the balance and every frame by the face: the answer is kept until
    // that component is gone (both ways below find the one on this part's own object).
    if (LivingBehaviour* kept = living_.Get()) return kept;
    LivingBehaviour* found = nullptr;
    if (PhysicalBehaviour* physical = po.Get()) found = physical->living.Get();
    if (!found) found = gameObject().GetComponent<LivingBehaviour>();
    living_ = found;
    return found;
}

bool LivingPart::IsAlive() const {
    LivingBehaviour* l = living();
    return !l || !l->isDead;
}

bool LivingPart::IsImmortal() const {
    LivingBehaviour* l = living();
    return l && l->isImmortal;
}

// --- Lifecycle ----------------------------------------------------------------------------------

void LivingPart::Awake() {
    po = gameObject().GetComponent<PhysicalBehaviour>();
    _transform = &transform();
    scene_ = &scene();
    if (LivingBehaviour* l = gameObject().GetComponent<LivingBehaviour>()) {
        if (partConnection) l->partConnection = partConnection;
        l->livingPart = this;
    }
    connectedJoint = gameObject().GetComponent<HingeJoint>();
    if (stabilizing) {
        if (HumanoidBehaviour* human = humanBeh.Get()) {
            stabilizatorNumber = static_cast<int>(human->stabilizators.size());
            human->stabilizators.push_back(isGlobalGrounded);
        }
    }
    if (HingeJoint* joint = connectedJoint.Get(); canBreak && joint && joint->useLimits())
        StartAngleWatch();
    if (PhysicalBehaviour* physical = po.Get()) rb = physical->rb;
    if (!rb) rb = gameObject().GetComponent<Rigidbody>();
}

void LivingPart::Start() {
    if (Rigidbody* body = rb.Get()) {
        body->SetDrag(0);
        body->SetAngularDrag(0);
    }
    // Every part is its own top-level object, held to the others by its joints only.
    transform().SetParent(nullptr, true);
    if (PhysicalBehaviour* physical = po.Get()) audioSource = physical->audioSource;
    if (updateSideOnStart) UpdateSide();
    // The creature is built standing: how far its feet hang below the trunk.
    if (HumanoidBehaviour* human = humanBeh.Get(); human && human->mainLivingPart.Get() == this)
        for (const Ref<LivingPart>& foot : human->foots)
            if (LivingPart* part = foot.Get(); part && part != this)
                standingHeight_ = std::max(standingHeight_, Distance(transform().position(),
                                                                     part->transform().position()));
}

void LivingPart::OnDestroy() {
    if (HumanoidBehaviour* human = humanBeh.Get()) human->DestroyHuman();
}

// --- Balance -------------------------------------------------------------------------------------

void LivingPart::FixedUpdate() {
    if (isControlled) return;
    Rigidbody* body = rb.Get();
    if (!body || body->bodyType() == BodyType::Static) return;
    bool alive = IsAlive();
    if (alive != wasAlive_) {
        wasAlive_ = alive;
        if (alive)
            Revived();
        else
            GoLimp();
    }
    velocityBefore_ = body->velocity();
    if (!alive) return;
    HumanoidBehaviour* human = humanBeh.Get();
    bool sitting = human && human->isSitting;
    const Time& time = scene_->time();
    float step = time.fixedDeltaTime();
    double now = time.time();
    float current = body->rotation();
    if (human && human->mainLivingPart.Get() == this) {
        WatchTipping(now, current);
        if (isTryingGetUp && !isKnockout) HelpUp(*body);
    }
    // Getting up from lying flat, whatever the pose, every part turns upright as it does
    // standing, not steady but at a bounded speed, while the trunk is carried up (HelpUp).
    LivingPart* main = human ? human->mainLivingPart.Get() : nullptr;
    bool gettingUp = main && main->isTryingGetUp && !main->isKnockout && !isKnockout;
    if (gettingUp && isBalancing) {
        // Within the limits even for a small turn: a leg pressing on its hip limit would
        // hold the trunk from coming round, and the body would lie folded for ever.
        float turn =
            TurnToward(current, targetRotation, true) * Clamp01(force / forceDivider * step);
        float most = kGetUpTurnSpeed * step;
        body->MoveRotation(current + std::clamp(turn, -most, most));
    } else if (isBalancing && ((isGlobalGrounded && !isKnockout && !isAnimating) || sitting)) {
        body->MoveRotation(current + TurnToward(current, BalanceGoal(now)) *
                                         Clamp01(force / forceDivider * step));
    }
    if (isAnimating && !isKnockout && !gettingUp) {
        if (GameObject* animated = target.Get())
            body->MoveRotation(current + TurnToward(current, animated->transform().rotation()) *
                                             Clamp01(animForce * step));
    }
}

void LivingPart::HelpUp(Rigidbody& body) {
    // Arms and legs alone cannot lift a ragdoll lying flat: the trunk is carried up to the
    // height it stands at above its feet, less the closer it is, while the get-up animation
    // turns the parts upright and brings the legs under it.
    HumanoidBehaviour* human = humanBeh.Get();
    if (!human || standingHeight_ <= 0) return;
    float mass = 0, lowest = body.position().y;
    bool supported = false;
    for (const Ref<LivingPart>& ref : human->bodyPartsBeh) {
        LivingPart* part = ref.Get();
        Rigidbody* partBody = part ? part->rb.Get() : nullptr;
        if (!partBody || !partBody->hasBody()) continue;
        mass += partBody->mass();
        lowest = std::min(lowest, partBody->position().y);
        supported = supported || part->IsTouching();
    }
    // Only pushing off what it lies on: a body off the ground is never carried higher.
    if (!supported) return;
    float height = body.position().y - lowest;
    float lift = kGetUpLift * Clamp01(1 - height / standingHeight_);
    Vec2 gravity = scene().System<PhysicsWorld>().gravity() * body.gravityScale();
    body.AddForce(gravity * (-mass * lift));
}

void LivingPart::GoLimp() {
    Rigidbody* body = rb.Get();
    if (!body) return;
    // A ragdoll balanced upright at rest would stay standing like a stack of blocks.
    body->WakeUp();
    float spin = scene().random().Range(-kLimpSpin, kLimpSpin);
    body->SetAngularVelocity(body->angularVelocity() + spin);
}

void LivingPart::Revived() {
    tippedSince_ = -1;
    // Contacts that began while the part was dead did not count as standing: a foot that is
    // still on the ground stands again.
    HumanoidBehaviour* human = humanBeh.Get();
    std::erase_if(collidedObjects, [](const Ref<GameObject>& o) { return !o; });
    if (!stabilizing || !human || collidedObjects.empty()) return;
    SetStabilizator(true);
    if (!human->isGrounded) {
        PhysicalBehaviour* physical = po.Get();
        human->Grounded(true, physical ? physical->startDrag : 0,
                        physical ? physical->startAngularDrag : 0);
    }
}

void LivingPart::EaseBack() {
    Rigidbody* body = rb.Get();
    if (!body || !body->hasBody()) return;
    easeFrom_ = body->rotation();
    easeTurn_ = TurnToward(easeFrom_, targetRotation);
    easeStart_ = scene().time().time();
    easeSeconds_ = std::fabs(easeTurn_) / kEaseBackSpeed;
}

float LivingPart::BalanceGoal(double now) {
    if (easeSeconds_ <= 0) return targetRotation;
    float t = static_cast<float>((now - easeStart_) / easeSeconds_);
    if (t >= 1) {
        easeSeconds_ = 0;
        return targetRotation;
    }
    t = Clamp01(t);
    return easeFrom_ + easeTurn_ * t * t * (3 - 2 * t);
}

void LivingPart::WatchTipping(double now, float rotation) {
    HumanoidBehaviour* human = humanBeh.Get();
    LivingBehaviour* creature = human->mainLivingBehaviour.Get();
    bool tipped = std::fabs(DeltaAngle(targetRotation, rotation)) > kTippedDegrees;
    bool mayLie = isKnockout || human->isDragged || (creature && creature->isDead) ||
                  human->IsHoldingLowPose();
    if (!tipped || mayLie) {
        tippedSince_ = -1;
        return;
    }
    if (tippedSince_ < 0) tippedSince_ = now;
    if (now - tippedSince_ < kTippedSeconds) return;
    tippedSince_ = -1;
    // Not a blow: only the start of getting up, so the creature lies still for a moment only.
    if (!IsImmortal() && Active(*this)) StartSequence(Knockout(kTippedRestSeconds));
}

float LivingPart::TurnToward(float current, float targetDegrees, bool alwaysWithinLimits) const {
    float turn = DeltaAngle(current, targetDegrees);
    // The short way round may lead through the joint's limits (a limb that has swung past
    // straight up): it would press on the limit for ever, and hold its parent up with it. Go
    // the way the joint allows instead, and no further than its limit while the parent is not
    // yet where the goal can be reached (a forearm waits bent until the upper arm is down).
    // A small turn is taken as it is before the joint is looked at: the common case, each step.
    if (std::fabs(turn) < 90 && !alwaysWithinLimits) return turn;
    HingeJoint* joint = connectedJoint.Get();
    if (!joint || !joint->useLimits()) return turn;
    JointAngleLimits limits = joint->limits();
    float low = std::min(limits.min, limits.max), high = std::max(limits.min, limits.max);
    float angle = joint->jointAngle();  // the joint reads the parent's turn against ours
    float wanted = angle - turn;
    float best = wanted, bestDistance = 1e9f;
    for (float candidate : {wanted - 360, wanted, wanted + 360}) {
        float distance = candidate < low    ? low - candidate
                         : candidate > high ? candidate - high
                                            : 0;
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return angle - std::clamp(best, low, high);
}

void LivingPart::Update() {
    if (!isTryingGetUp) return;
    GameObject* from = getRotationFrom.Get();
    if (!from) {
        isTryingGetUp = false;
        return;
    }
    rotationZ = RotationZ(from->transform().rotation());
    // The upper body swings through upright on the way up: the creature is up only once its
    // trunk stands on its feet as well.
    HumanoidBehaviour* human = humanBeh.Get();
    bool trunkUp = std::fabs(DeltaAngle(targetRotation, transform().rotation())) <= kUprightDegrees;
    bool standing = !human || (human->isGrounded && trunkUp);
    if ((rotationZ >= getUpAngles[0] || rotationZ <= getUpAngles[1]) && standing) {
        isTryingGetUp = false;
        SetForceDivier(1, true);
        if (human && human->isAnimating) human->StopAnimation();
    }
}

void LivingPart::SetForceDivier(float divider, bool setToChild) {
    forceDivider = divider;
    if (!setToChild) return;
    for (auto& child : childParts)
        if (LivingPart* part = child.Get(); part && part != this)
            part->SetForceDivier(divider, true);
}

// --- Contacts ------------------------------------------------------------------------------------

void LivingPart::SetStabilizator(bool value) {
    HumanoidBehaviour* human = humanBeh.Get();
    if (!human || stabilizatorNumber < 0 ||
        stabilizatorNumber >= static_cast<int>(human->stabilizators.size()))
        return;
    human->stabilizators[static_cast<size_t>(stabilizatorNumber)] = value;
}

void LivingPart::OnCollisionEnter(const Collision& collision) {
    HumanoidBehaviour* human = humanBeh.Get();
    float impulse = Utility::Impulse(collision);
    LivingPart* main = human ? human->mainLivingPart.Get() : nullptr;
    if (main) {
        // A landing out of a fall counts from the first touch on: a creature spawned high, one
        // dropped and one thrown all fall alike, whatever their balance did in the air. The
        // ground stops the part's whole momentum, more than the first step's contact impulse
        // tells when both feet land together.
        Rigidbody* body = rb.Get();
        float momentum = body ? body->mass() * speedBeforeStep() : 0;
        bool landing =
            !isKnockout && std::max(impulse, momentum) >= fallStrength && human->IsFreeFalling();
        if ((canBeKnockedOut && impulse >= knockOutStrength) || landing) main->StartKnockout();
        if (landing) human->HardLanding();
    }
    if (human) human->NoteTouch();
    ++touching_;
    isLocalGrounded = true;
    if (!stabilizing) return;
    GameObject* other = collision.gameObject.Get();
    if (other) {
        bool known = std::find(collidedObjects.begin(), collidedObjects.end(),
                               Ref<GameObject>(other)) != collidedObjects.end();
        bool ignored = std::find(collidedBlackList.begin(), collidedBlackList.end(),
                                 Ref<GameObject>(other)) != collidedBlackList.end();
        if (!known && !ignored) collidedObjects.emplace_back(other);
    }
    if (!IsAlive()) return;
    SetStabilizator(true);
    // A creature made standing (isGlobalGrounded from its template) has not told its humanoid
    // yet that it stands: the first touch does.
    if (human && (!isGlobalGrounded || !human->isGrounded) && !collidedObjects.empty()) {
        PhysicalBehaviour* physical = po.Get();
        human->Grounded(true, physical ? physical->startDrag : 0,
                        physical ? physical->startAngularDrag : 0);
    }
}

void LivingPart::OnCollisionExit(const Collision& collision) {
    isLocalGrounded = false;
    if (touching_ > 0) --touching_;
    if (HumanoidBehaviour* human = humanBeh.Get()) human->NoteTouch();
    if (!stabilizing) return;
    Ref<GameObject> other = collision.gameObject;
    // Objects destroyed meanwhile leave stale handles: drop them too.
    std::erase_if(collidedObjects, [&](const Ref<GameObject>& o) { return o == other || !o; });
    if (!collidedObjects.empty()) return;
    SetStabilizator(false);
    HumanoidBehaviour* human = humanBeh.Get();
    if (!human) return;
    bool anyGrounded = std::find(human->stabilizators.begin(), human->stabilizators.end(), true) !=
                       human->stabilizators.end();
    if (!anyGrounded) human->Grounded(false, 0, 0);
}

// --- Knockout ------------------------------------------------------------------------------------

void LivingPart::StartKnockout() {
    if (IsImmortal() || !Active(*this)) return;
    int seconds = scene().random().Range(knockoutTime[0], knockoutTime[1]);
    StartSequence(Knockout(static_cast<float>(seconds)));
}

Sequence LivingPart::Knockout(float time) {
    return KnockoutSequence(Ref<LivingPart>(this), time, ++knockoutStamp_);
}

namespace {
Sequence KnockoutSequence(Ref<LivingPart> self, float time, uint64_t stamp) {
    LivingPart* part = self.Get();
    if (!part) co_return;
    part->isKnockout = true;
    part->isTryingGetUp = false;
    // Knocked out on its feet, a body would stand on as a stack of blocks: it slumps.
    part->GoLimp();
    for (auto& childRef : part->childParts) {
        LivingPart* child = childRef.Get();
        if (child && child != part && Active(*part) && Active(*child))
            part->StartSequence(child->Knockout(time));
    }
    co_await WaitSeconds{time};
    part = self.Get();
    if (!part || part->knockoutStamp() != stamp) co_return;
    part->isKnockout = false;
    HumanoidBehaviour* human = part->humanBeh.Get();
    if (!human || human->mainLivingPart.Get() != part) co_return;
    part->SetForceDivier(2, true);
    int animation = HumanoidBehaviour::kGetUpForwardAnimation;
    if (GameObject* from = part->getRotationFrom.Get()) {
        part->rotationZ = RotationZ(from->transform().rotation());
        if (part->rotationZ <= 180) animation = HumanoidBehaviour::kGetUpBackwardAnimation;
    }
    human->SetAnimation(animation);
    part->isTryingGetUp = true;
}
}  // namespace

// --- Joint ---------------------------------------------------------------------------------------

bool LivingPart::IsPastLimits(float angle) const {
    HingeJoint* joint = connectedJoint.Get();
    if (!joint) return false;
    JointAngleLimits limits = joint->limits();
    if (side >= 1) return angle < limits.min - kBreakMargin || angle > limits.max + kBreakMargin;
    return angle > limits.min + kBreakMargin || angle < limits.max - kBreakMargin;
}

void LivingPart::StartAngleWatch() {
    if (checkAngleCoroutine) StopSequence(checkAngleCoroutine);
    checkAngleCoroutine = StartSequence(CheckAngle());
}

Sequence LivingPart::CheckAngle() {
    for (;;) {
        co_await WaitRealSeconds{kAngleCheckSeconds};
        HingeJoint* joint = connectedJoint.Get();
        if (!joint || !joint->useLimits() || IsImmortal() || !canBreak) continue;
        currentAngle = joint->jointAngle();
        if (IsPastLimits(currentAngle)) {
            BreakPart(true);  // stops this very sequence: nothing may follow
            co_return;
        }
    }
}

void LivingPart::BreakPart(bool playSound) {
    if (HingeJoint* joint = connectedJoint.Get()) joint->SetUseLimits(false);
    if (LivingBehaviour* l = living()) l->Damage(l->health, true, true);
    if (playSound) PlayBreakSound();
    if (checkAngleCoroutine) {
        SequenceId running = checkAngleCoroutine;
        checkAngleCoroutine = 0;
        StopSequence(running);
    }
}

void LivingPart::MendPart() {
    if (HingeJoint* joint = connectedJoint.Get()) joint->SetUseLimits(true);
    StartSequence(MendSequence());
}

Sequence LivingPart::MendSequence() {
    co_await WaitSeconds{2};
    if (canBreak) StartAngleWatch();
}

void LivingPart::PlayBreakSound() {
    if (AudioSource* source = audioSource.Get())
        source->PlayOneShot(breakSound);
    else if (PhysicalBehaviour* physical = po.Get())
        physical->MakeSound(breakSound);
}

void LivingPart::OnJointBreak(float, Component& joint) {
    HingeJoint* own = connectedJoint.Get();
    if (!partConnection || !own || &joint != own) return;
    PaintPartConnection();
    if (LivingBehaviour* l = living()) l->Damage(l->health, true, true);
}

void LivingPart::PaintPartConnection() {
    GameObject* connection = partConnection.Get();
    if (!connection || breakWoundRadius.empty()) return;
    WoundBehaviour* wounds = gameObject().GetComponent<WoundBehaviour>();
    if (!wounds) return;
    Random& random = scene().random();
    Vec2 radius = breakWoundRadius[static_cast<size_t>(
        random.Range(0, static_cast<int>(breakWoundRadius.size())))];
    Vec2 at = connection->transform().position();
    wounds->CreateWound(at, radius + Vec2{2, 2}, WoundType::Wound, multiWound, &multiWoundIgnored,
                        0.2f, 0.55f);
    wounds->CreateWound(at, radius, WoundType::Critical, multiWound, &multiWoundIgnored, 0.2f,
                        random.Range(tornedWoundAlphaLost[0], tornedWoundAlphaLost[1]));
}

// --- Facing and jumping --------------------------------------------------------------------------

void LivingPart::UpdateSide() {
    HingeJoint* joint = connectedJoint.Get();
    if (!joint || !joint->useLimits()) return;
    side = RoundToInt(transform().localScale().x) < 0 ? -1 : 1;
    JointAngleLimits limits = joint->limits();
    joint->SetLimits(
        {limits.min * static_cast<float>(side), limits.max * static_cast<float>(side)});
}

void LivingPart::ReverseJoint() {
    // The body turns to minus its angle: so does the way an ease back takes.
    easeFrom_ = -easeFrom_;
    easeTurn_ = -easeTurn_;
    HingeJoint* joint = connectedJoint.Get();
    if (!joint || !joint->useLimits()) return;
    JointAngleLimits limits = joint->limits();
    joint->SetLimits({-limits.min, -limits.max});
    side = -side;
}

void LivingPart::Jump(Vec2 vector, float jumpForce) {
    if (!isGlobalGrounded || !IsAlive()) return;
    if (Rigidbody* body = rb.Get()) body->AddImpulse(vector * jumpForce);
}

}  // namespace qb
