// HumanoidController: the player drives one creature. The walk joystick turns and walks it, the
// arm joystick swings one arm toward the stick's direction, and buttons grab or use a held item
// per arm, jump, make the camera follow the creature and end the control. There is one in the
// scene (Instance); its on-screen panel is drawn by humanoid_controller_view, called by the
// scene's HUD composer.
//
// Invariants:
// - isControlling == (humanBehaviour is set); arms, the per-arm use buttons and the panel belong
//   to that creature and are cleared with it.
// - isFollowing is only true while a creature is controlled and the camera follows one of its
//   parts (currentlyFollowing).
// - The joysticks' values are this frame's: written by the on-screen joysticks, or held by a
//   script (HoldJoysticks) which then takes precedence until released.
#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/late_bound.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/core/static_state.h"
#include "platform/render/sprite.h"

namespace qb {

class GameObject;
class HumanoidBehaviour;
class LivingPart;

// The state of one on-screen joystick: x right, y up, each -1..1; 0, 0 while untouched.
struct ControlJoystick {
    Vec2 value;
    int controlledArm = 0;  // the arm joystick: index into `arms` it steers
};

class HumanoidController : public SceneService<HumanoidController> {
    QB_COMPONENT(HumanoidController)
  public:
    static inline SceneStatic<bool> isControlling{false};

    // --- Template settings (not saved) ---
    float armForce = 25;
    Event onControlStarted;
    Event onControlEnded;

    // --- Runtime (rebuilt on load, never copied) ---
    SpritePtr controlIcon;  // the controlled creature's controlSprite, shown on the panel
    Ref<HumanoidBehaviour> humanBehaviour;
    Ref<GameObject> currentlyFollowing;  // the object whose transform the camera follows
    ControlJoystick walkJoystick;
    ControlJoystick armJoystick;
    float angle = 0;  // last arm angle, degrees
    std::vector<Ref<LivingPart>> arms;
    std::vector<bool> grabbedInteractButtons;  // per arm: its "use" button is enabled
    bool controlPanel = false;                 // the panel is shown
    bool followButtonBlocker = false;          // shown while the controller follows
    bool stopOtherFollowingButton = false;
    bool variableButtons = false;  // the per-creature buttons are shown
    bool isFollowing = false;

    // What an arm's hand does; the hands fill these in (an arm without a hand does nothing).
    // Empty hooks make the buttons do nothing.
    static inline LateBound<void(LivingPart& arm)> tryGrab;
    static inline LateBound<void(LivingPart& arm)> tryInteract;
    static inline LateBound<bool(LivingPart& arm)> isHolding;

    // Starts driving `humanBehaviour` with `arms` (in button order).
    void SetHumanControl(HumanoidBehaviour& humanBehaviour, std::vector<Ref<LivingPart>> arms);
    // Ends the control (also when nothing is controlled).
    void StopHumanControl();
    // Ends the control only when a creature is controlled.
    void StopControl();
    // Grab with the hand of arm `num`.
    void InteractArm(int num);
    // Use the item held by the hand of arm `num`.
    void GrabbedInteract(int num);
    // Enables or disables the use button of `arm`; the hands call it when they grab or drop.
    void TurnGrabInteract(bool value, LivingPart& arm);
    void Jump();
    // Toggles the camera following the controlled creature.
    void Follow();
    void StopFollow();
    // The next arm (in button order) for the arm joystick.
    void SwitchControlledArm();

    // A script holds the sticks at these values until ReleaseJoysticks, as fingers would.
    void HoldJoysticks(Vec2 walk, Vec2 arm);
    void ReleaseJoysticks();
    bool AreJoysticksHeld() const { return joysticksHeld_; }
    // The on-screen joysticks report their values; ignored while a script holds them.
    void SetJoystickValues(Vec2 walk, Vec2 arm);

    void Update() override;
    void FixedUpdate() override;

  private:
    // --- Runtime (rebuilt on load, never copied) ---
    bool joysticksHeld_ = false;
};

}  // namespace qb
