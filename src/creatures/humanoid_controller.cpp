// Player control of a creature; see humanoid_controller.h.
#include "creatures/humanoid_controller.h"

#include <algorithm>
#include <cmath>

#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tools/camera_movement.h"
#include "tools/context_actions.h"

namespace qb {

namespace {

// A creature without a main living behaviour counts as alive, so only a main behaviour that
// reports isDead stops the walk handling in Update.
bool IsAlive(const HumanoidBehaviour& humanoid) {
    const LivingBehaviour* main = humanoid.mainLivingBehaviour.Get();
    return !main || !main->isDead;
}

// Gives every arm back to its own balancing.
void ReleaseArms(const std::vector<Ref<LivingPart>>& arms) {
    for (const Ref<LivingPart>& arm : arms)
        if (LivingPart* part = arm.Get()) part->isControlled = false;
}

}  // namespace

void HumanoidController::SetHumanControl(HumanoidBehaviour& behaviour,
                                         std::vector<Ref<LivingPart>> controlledArms) {
    // The follow must end while currentlyFollowing still belongs to the old creature; otherwise
    // the camera would stay on it after the switch.
    if (isFollowing) StopFollow();
    // Taking over another creature: its arms must balance again on their own.
    ReleaseArms(arms);
    controlIcon = behaviour.controlSprite;
    humanBehaviour = behaviour;
    arms = std::move(controlledArms);
    grabbedInteractButtons.assign(arms.size(), false);
    // TurnGrabInteract only reports later grabs and drops, so the buttons start from what the
    // hands hold now. A missing arm keeps its slot as false, which keeps both lists index-aligned.
    for (size_t i = 0; i < arms.size(); ++i) {
        LivingPart* arm = arms[i].Get();
        if (arm) grabbedInteractButtons[i] = isHolding(*arm);
    }
    // An index left from a creature with more arms could lie past the new list, and FixedUpdate
    // would then steer nothing.
    armJoystick.controlledArm = 0;
    isControlling = true;
    variableButtons = true;
    controlPanel = true;
    // Raised last, so listeners find the creature, arms and panel flags already set.
    onControlStarted.Invoke();
}

// The order matters: StopFollow needs isFollowing still set to release the camera, and the arms
// must be released before their list is cleared. Listeners of onControlEnded run after all state
// is reset.
void HumanoidController::StopHumanControl() {
    StopFollow();
    controlPanel = false;
    ReleaseArms(arms);
    humanBehaviour = nullptr;
    arms.clear();
    grabbedInteractButtons.clear();
    isControlling = false;
    isFollowing = false;
    walkJoystick.value = {};
    armJoystick.value = {};
    onControlEnded.Invoke();
}

// Unlike StopHumanControl, this raises no onControlEnded when no creature is set.
void HumanoidController::StopControl() {
    if (humanBehaviour) StopHumanControl();
}

void HumanoidController::InteractArm(int num) {
    if (num < 0 || num >= static_cast<int>(arms.size())) return;
    LivingPart* arm = arms[static_cast<size_t>(num)].Get();
    if (arm) tryGrab(*arm);
}

void HumanoidController::GrabbedInteract(int num) {
    if (num < 0 || num >= static_cast<int>(arms.size())) return;
    LivingPart* arm = arms[static_cast<size_t>(num)].Get();
    if (arm) tryInteract(*arm);
}

// Arms are matched by identity, so a call for an arm of some other creature changes nothing.
void HumanoidController::TurnGrabInteract(bool value, LivingPart& arm) {
    for (size_t i = 0; i < arms.size(); ++i)
        if (arms[i].Get() == &arm && i < grabbedInteractButtons.size())
            grabbedInteractButtons[i] = value;
}

void HumanoidController::Jump() {
    if (HumanoidBehaviour* humanoid = humanBehaviour.Get()) humanoid->Jump();
}

void HumanoidController::Follow() {
    if (isFollowing) {
        StopFollow();
        return;
    }
    HumanoidBehaviour* humanoid = humanBehaviour.Get();
    if (!humanoid || !CameraMovement::Instance) return;
    // The creature's own object, or the first part still there when that one is gone.
    Transform* target = nullptr;
    // An inactive own object can't serve as the target, so the first active part in bodyParts
    // order takes its place; with none, the follow doesn't start and no flag changes.
    if (humanoid->gameObject().activeInHierarchy()) {
        target = &humanoid->transform();
    } else {
        for (const Ref<Collider>& part : humanoid->bodyParts) {
            if (Collider* collider = part.Get();
                collider && collider->gameObject().activeInHierarchy()) {
                target = &collider->transform();
                break;
            }
        }
    }
    if (!target) return;
    CameraMovement::Instance->SetFollow(target, true);
    followButtonBlocker = true;
    stopOtherFollowingButton = false;
    if (ContextActions::Instance) ContextActions::Instance->isStopFollowingShown = false;
    isFollowing = true;
    currentlyFollowing = target->gameObject();
}

void HumanoidController::StopFollow() {
    // The camera is let go only if this controller took it, so a follow begun elsewhere survives
    // this call.
    if (CameraMovement::Instance && isFollowing)
        CameraMovement::Instance->SetFollow(nullptr, false);
    isFollowing = false;
    followButtonBlocker = false;
    currentlyFollowing = nullptr;
}

void HumanoidController::SwitchControlledArm() {
    if (arms.empty()) return;
    // FixedUpdate touches only the currently steered arm, so the previous one must be released
    // here or it would stay controlled. The index wraps: with two arms, 0 goes to 1, then (1 + 1)
    // % 2 gives 0.
    const int previous = armJoystick.controlledArm;
    if (previous >= 0 && previous < static_cast<int>(arms.size()))
        if (LivingPart* arm = arms[static_cast<size_t>(previous)].Get()) arm->isControlled = false;
    armJoystick.controlledArm = (previous + 1) % static_cast<int>(arms.size());
}

void HumanoidController::HoldJoysticks(Vec2 walk, Vec2 arm) {
    joysticksHeld_ = true;
    walkJoystick.value = walk;
    armJoystick.value = arm;
}

void HumanoidController::ReleaseJoysticks() {
    joysticksHeld_ = false;
    walkJoystick.value = {};
    armJoystick.value = {};
}

// The panel reports its sticks each time it is drawn, zeros included, which would overwrite a
// script's values without this check.
void HumanoidController::SetJoystickValues(Vec2 walk, Vec2 arm) {
    if (joysticksHeld_) return;
    walkJoystick.value = walk;
    armJoystick.value = arm;
}

void HumanoidController::Update() {
    if (!isControlling) return;
    HumanoidBehaviour* humanoid = humanBehaviour.Get();
    if (!humanoid) {
        // The creature went away without telling us.
        StopHumanControl();
        return;
    }
    const bool alive = IsAlive(*humanoid);
    const float side = walkJoystick.value.x;
    if (side == 0) {
        // Only the walk animation is stopped, so a centred stick leaves a jump, a sit or another
        // pose running.
        if (humanoid->currentAnimationID == humanoid->walkAnimationID && humanoid->isAnimating &&
            alive)
            humanoid->StopAnimation();
    } else if (alive) {
        // Runs every frame while the stick is off centre, so Walk is called repeatedly during one
        // walk.
        humanoid->Walk(side);
    }
}

void HumanoidController::FixedUpdate() {
    if (!isControlling || arms.empty()) return;
    const int index = armJoystick.controlledArm;
    if (index < 0 || index >= static_cast<int>(arms.size())) return;
    LivingPart* arm = arms[static_cast<size_t>(index)].Get();
    if (!arm) return;
    const Vec2 stick = armJoystick.value;
    if (stick.x != 0 && stick.y != 0 && arm->IsAlive()) {
        arm->isControlled = true;
        // 0 degrees is the arm hanging down; the stick points where the hand should go.
        angle = std::atan2(stick.x, -stick.y) * kRadToDeg;
        // Each step covers a fraction of the remaining angle: armForce 25 with a step of 0.02 s
        // gives 0.5, half the way. A larger armForce makes the arm follow faster.
        if (Rigidbody* body = arm->rb.Get())
            body->MoveRotation(
                LerpAngle(body->rotation(), angle, armForce * scene().time().deltaTime()));
    } else {
        // A released stick or a dead arm hands the part back to its own balancing.
        arm->isControlled = false;
    }
}

}  // namespace qb
