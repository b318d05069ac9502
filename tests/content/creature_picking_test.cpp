// Opening a creature's menu in the sandbox through the real pointer: a double press or a right
// click on any of its parts, wherever parts overlap in the picture, opens the menu of that
// creature, also while the camera follows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/register_content.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/harness/scene_builders.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "tools/camera_movement.h"
#include "tools/context_menu.h"
#include "world/utility.h"

namespace qb::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// The sandbox built headless, with the pointer fed through a real Input.
struct SandboxWithPointer {
    SandboxWithPointer() {
        SetCurrentInput(&input);
        RegisterContent();
        scene = std::make_unique<Scene>("sandbox", 1);
        SceneBuilders::Build("sandbox", *scene);
    }
    ~SandboxWithPointer() {
        scene.reset();
        SetCurrentInput(nullptr);
    }
    SandboxWithPointer(const SandboxWithPointer&) = delete;
    SandboxWithPointer& operator=(const SandboxWithPointer&) = delete;

    void Frame() {
        input.BeginFrame();
        scene->Frame(kFrame);
        input.EndFrame();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    Vec2 Screen(Vec2 world) { return Utility::MainCamera(*scene)->WorldToScreenPoint(world); }
    void Button(MouseButton button, bool pressed, Vec2 at) {
        input.Feed(MouseMoveEvent{at});
        input.Feed(MouseButtonEvent{.button = button, .pressed = pressed, .position = at});
        Frame();
    }
    void DoublePress(Vec2 world) {
        for (int i = 0; i < 2; ++i) {
            Button(MouseButton::Left, true, Screen(world));
            Button(MouseButton::Left, false, Screen(world));
        }
    }
    void RightClick(Vec2 world) {
        Button(MouseButton::Right, true, Screen(world));
        Button(MouseButton::Right, false, Screen(world));
    }
    void CloseMenu() {
        Run(0.3f);  // past the double press's reset and the menu's close cooldown
        ContextMenu::Instance->isCloseCooldown = false;
        ContextMenu::Instance->HideContextMenu();
        Run(0.3f);
    }
    HumanoidBehaviour& SpawnOrange(Vec2 at) {
        GameObject* root = scene->Instantiate("Orange", at, 0);
        EXPECT_NE(root, nullptr);
        return *root->GetComponentInChildren<HumanoidBehaviour>(true);
    }
    GameObject& Part(HumanoidBehaviour& human, const std::string& name) {
        for (auto& ref : human.bodyPartsBeh)
            if (LivingPart* p = ref.Get(); p && p->gameObject().name == name)
                return p->gameObject();
        ADD_FAILURE() << "no part " << name;
        return human.bodyPartsBeh.front()->gameObject();
    }
    // The creature whose menu is open, or nullptr when no creature's menu is.
    HumanoidBehaviour* MenuCreature() {
        ContextMenu* menu = ContextMenu::Instance;
        if (!menu || !ContextMenu::isContextOpened) return nullptr;
        GameObject* object = menu->hitObject.Get();
        return object ? HumanoidBehaviour::Of(*object) : nullptr;
    }

    Input input;
    std::unique_ptr<Scene> scene;
};

struct PressPoint {
    const char* where;
    const char* part;  // pressed at its origin
};

// The front arm hangs over the torso, so the chest and the belly lie under both in the picture.
const PressPoint kPressPoints[] = {
    {"chest", "Upper Body"},        {"belly", "Lower Body"}, {"arm over torso", "Upper Arm Front"},
    {"forearm", "Lower Arm Front"}, {"head", "Head"},        {"leg", "Lower Leg Front"},
};

TEST(CreaturePicking, ADoublePressOrARightClickOnAnyPartOpensTheCreaturesMenu) {
    for (bool followed : {false, true}) {
        const char* label = followed ? "followed" : "not followed";
        SandboxWithPointer sandbox;
        HumanoidBehaviour& orange = sandbox.SpawnOrange({0, 1.2f});
        sandbox.Run(2);
        if (followed) {
            GameObject& torso = sandbox.Part(orange, "Upper Body");
            CameraMovement::Instance->SetFollow(&torso.transform(), true);
            sandbox.Run(0.5f);  // the view settles on the torso
        }
        for (const PressPoint& p : kPressPoints) {
            sandbox.DoublePress(sandbox.Part(orange, p.part).transform().position());
            EXPECT_EQ(sandbox.MenuCreature(), &orange)
                << "double press on the " << p.where << ", " << label;
            sandbox.CloseMenu();
            sandbox.RightClick(sandbox.Part(orange, p.part).transform().position());
            EXPECT_EQ(sandbox.MenuCreature(), &orange)
                << "right click on the " << p.where << ", " << label;
            sandbox.CloseMenu();
        }
    }
}

}  // namespace
}  // namespace qb::test
