#include "creatures/creatures_links.h"

#include <string>

#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "tools/context_actions.h"
#include "world/physical_behaviour.h"
#include "world/world_floor.h"
#include "world/world_links.h"

namespace qb {

namespace {
void InstallWorldLinks() {
    // Whichever of the two wakes last links them; LivingBehaviour::Awake does the same.
    WorldLinks::onPhysicalCreated.Add([](PhysicalBehaviour& physical) {
        if (auto* living = physical.gameObject().GetComponent<LivingBehaviour>())
            physical.living = living;
    });
    WorldLinks::woundDecalOf.Install([](Component& component) -> std::string {
        auto* living = dynamic_cast<LivingBehaviour*>(&component);
        return living ? living->woundDecal : std::string();
    });
    // A creature lost below the world's floor is gone for good: a living one counts as killed.
    WorldFloor::onFellOutOfWorld.Add([](GameObject& fallen) {
        auto* living = fallen.GetComponent<LivingBehaviour>();
        LivingBehaviour* main = living ? living->MainPart() : nullptr;
        if (main && !main->isDead) main->Damage(main->health, false, false);
    });
    WorldLinks::reverseHumanoidBody.Install([](Transform& part) {
        HumanoidBehaviour* human = HumanoidBehaviour::Of(part.gameObject());
        if (!human) return false;
        human->ReverseBody();
        return true;
    });
}

// The context menu's follow buttons stop the controller's following rather than fight it.
void InstallControllerFollowing() {
    ContextActions::isControllerFollowing.Install(
        [] { return HumanoidController::Instance && HumanoidController::Instance->isFollowing; });
    ContextActions::controllerFollowTarget.Install([]() -> Transform* {
        HumanoidController* controller = HumanoidController::Instance;
        GameObject* followed = controller ? controller->currentlyFollowing.Get() : nullptr;
        return followed ? &followed->transform() : nullptr;
    });
    ContextActions::stopControllerFollow.Install([] {
        if (HumanoidController::Instance) HumanoidController::Instance->StopFollow();
    });
}

// The control panel's Grab and Use buttons work the hand of their arm.
void InstallControllerHands() {
    HumanoidController::tryGrab.Install([](LivingPart& arm) {
        if (HandBehaviour* hand = arm.handBehaviour.Get()) hand->TryGrab();
    });
    HumanoidController::tryInteract.Install([](LivingPart& arm) {
        if (HandBehaviour* hand = arm.handBehaviour.Get()) hand->TryInteract();
    });
    HumanoidController::isHolding.Install([](LivingPart& arm) {
        HandBehaviour* hand = arm.handBehaviour.Get();
        return hand && hand->IsHolding();
    });
}
}  // namespace

void InstallCreaturesLinks() {
    InstallWorldLinks();
    InstallControllerFollowing();
    InstallControllerHands();
}

}  // namespace qb
