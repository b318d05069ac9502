// A small world for the player-control, emote and creature-menu tests: the controller, camera
// and menu services and hand-built creatures of two parts (a static body carrying the
// HumanoidBehaviour, and one free-floating arm) with a numbered list of animations, one of them
// an extra pose, and an emote player with three bubbles and a stop entry.
#pragma once

#include <string>
#include <vector>

#include "common/statistics_manager.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/humanoid_emote_controller.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tools/camera_movement.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "world/action_manager.h"
#include "world/physical_behaviour.h"

namespace qb::test {

inline constexpr int kWalkAnimation = 8;
inline constexpr int kZombieWalkAnimation = 7;
inline constexpr int kExtraPose = 12;
inline constexpr int kAnimationCount = 20;

struct TestCreature {
    HumanoidBehaviour* humanoid = nullptr;
    LivingBehaviour* living = nullptr;  // the body's: the main part
    LivingPart* body = nullptr;
    LivingPart* arm = nullptr;
    LivingBehaviour* armLiving = nullptr;
    HumanoidEmoteController* emotes = nullptr;
};

struct ControlFixture {
    ControlFixture() {
        Scene::BuildScope build(scene);
        GameObject& services = scene.CreateObject("Services");
        services.AddComponent<ActionManager>();
        services.AddComponent<StatisticsManager>();
        controller = &services.AddComponent<HumanoidController>();
        camera = &services.AddComponent<CameraMovement>();
        services.AddComponent<ContextActions>();
        buttons = &services.AddComponent<ContextButton>();
        menu = &services.AddComponent<ContextMenu>();
    }
    ControlFixture(const ControlFixture&) = delete;
    ControlFixture& operator=(const ControlFixture&) = delete;

    TestCreature AddCreature(Vec2 at) {
        Scene::BuildScope build(scene);
        TestCreature c;
        GameObject& root = scene.CreateObject("Creature");
        GameObject& body = Part(root, "Body", at, false);
        GameObject& arm = Part(root, "Arm", at + Vec2{0.6f, 0}, true);
        c.humanoid = &body.AddComponent<HumanoidBehaviour>();
        c.body = body.GetComponent<LivingPart>();
        c.arm = arm.GetComponent<LivingPart>();
        c.living = body.GetComponent<LivingBehaviour>();
        c.armLiving = arm.GetComponent<LivingBehaviour>();
        for (LivingPart* part : {c.body, c.arm}) {
            part->humanBeh = c.humanoid;
            c.humanoid->bodyPartsBeh.emplace_back(*part);
            c.humanoid->bodyParts.emplace_back(*part->gameObject().GetComponent<Collider>());
        }
        c.living->childParts.emplace_back(*c.armLiving);
        c.humanoid->mainLivingBehaviour = c.living;
        c.humanoid->mainLivingPart = c.body;
        c.humanoid->armsToControl = {Ref<LivingPart>(c.arm)};
        c.humanoid->walkAnimationID = kWalkAnimation;
        c.humanoid->zombieWalkAnimationID = kZombieWalkAnimation;
        for (int i = 0; i < kAnimationCount; ++i) {
            Animation animation;
            animation.animationName = "Pose " + std::to_string(i);
            animation.isExtraAnimation = i == kExtraPose;
            c.humanoid->animations.push_back(animation);
        }
        // Emotes: three bubbles over the body and the stop entry.
        c.emotes = &body.AddComponent<HumanoidEmoteController>();
        c.emotes->humanoidBehaviour = c.humanoid;
        for (const char* name : {"Happy", "Sad", "Love"}) {
            GameObject& bubble =
                scene.CreateObject(std::string("Emote ") + name, &body.transform());
            bubble.SetActive(false);
            c.emotes->emotes.push_back({name, Ref<GameObject>(bubble), false});
        }
        c.emotes->emotes.push_back({"No emote", Ref<GameObject>(), true});
        c.living->emoteController = c.emotes;
        c.humanoid->emoteController = c.emotes;
        return c;
    }

    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 50) scene.Frame(1.0f / 50);
    }

    Scene scene;
    HumanoidController* controller = nullptr;
    CameraMovement* camera = nullptr;
    ContextButton* buttons = nullptr;
    ContextMenu* menu = nullptr;

  private:
    // A creature part: a box with a body (static for the torso, weightless and free for the
    // arm), its physical, living and muscle components.
    GameObject& Part(GameObject& root, const std::string& name, Vec2 at, bool free) {
        GameObject& part = scene.CreateObject(name, &root.transform());
        part.transform().SetPosition(at);
        auto& body = part.AddComponent<Rigidbody>();
        if (free)
            body.SetGravityScale(0);
        else
            body.SetBodyType(BodyType::Static);
        part.AddComponent<BoxCollider>().SetSize({0.4f, 0.6f});
        auto& physical = part.AddComponent<PhysicalBehaviour>();
        auto& living = part.AddComponent<LivingBehaviour>();
        physical.living = living;
        part.AddComponent<LivingPart>();
        return part;
    }
};

}  // namespace qb::test
