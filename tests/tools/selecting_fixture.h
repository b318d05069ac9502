// A small world for the selection and context menu tests: a main camera with its controller,
// the pointer ray, the dialogue box and the selection services, no gravity, and crates made on
// demand. The pointer is a real Input published as the current one, so the tools see the same
// presses, holds and releases a player's mouse makes; one Frame() is 1/60 s of real time.
#pragma once

#include <cmath>

#include "common/dialogue_manager.h"
#include "platform/core/scene.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tools/camera_movement.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "tools/raycast_controller.h"
#include "tools/selecting_manager.h"
#include "tools/selection_services.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb::test {

struct SelectionFixture {
    static constexpr float kFrame = 1.0f / 60.0f;

    SelectionFixture() {
        SetCurrentInput(&input);
        Scene::BuildScope build(scene);
        scene.System<PhysicsWorld>().SetGravity({0, 0});
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 7;
        cameraObject.transform().SetPosition({0, 2.6f});
        cameraObject.AddComponent<CameraMovement>();
        GameObject& tools = scene.CreateObject("Tools");
        tools.AddComponent<RaycastController>();
        dialogue = &tools.AddComponent<DialogueManager>();
        CreateSelectionServices(scene);
    }
    ~SelectionFixture() { SetCurrentInput(nullptr); }
    SelectionFixture(const SelectionFixture&) = delete;
    SelectionFixture& operator=(const SelectionFixture&) = delete;

    // A 1 x 1 crate (times `scale`) with a picture, centred on `at`.
    GameObject& Crate(Vec2 at, float scale = 1) {
        GameObject& crate = scene.CreateObject("Crate");
        crate.transform().SetPosition(at);
        crate.transform().SetLocalScale({scale, scale, 1});
        crate.AddComponent<SpriteRenderer>().color = Color{0.8f, 0.6f, 0.4f, 1};
        crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<PhysicalBehaviour>();
        return crate;
    }
    static PhysicalBehaviour& Physical(GameObject& object) {
        return *object.GetComponent<PhysicalBehaviour>();
    }

    Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint(world); }

    void Frame() {
        input.BeginFrame();
        scene.Frame(kFrame);
        input.EndFrame();
    }
    void Wait(float seconds) {
        for (long i = 0, n = std::lround(seconds / kFrame); i < n; ++i) Frame();
    }
    void PressScreen(Vec2 screen) {
        input.Feed(MouseMoveEvent{screen});
        input.Feed(
            MouseButtonEvent{.button = MouseButton::Left, .pressed = true, .position = screen});
        Frame();
    }
    void MoveScreen(Vec2 screen) {
        input.Feed(MouseMoveEvent{screen});
        Frame();
    }
    void ReleaseScreen(Vec2 screen) {
        input.Feed(
            MouseButtonEvent{.button = MouseButton::Left, .pressed = false, .position = screen});
        Frame();
    }
    // Long press at `from`, drag to `to` in a few steps and release (world points).
    void DrawRectangle(Vec2 from, Vec2 to) {
        PressScreen(Screen(from));
        Wait(SelectingManager::kLongPressSeconds + 0.05f);
        for (int i = 1; i <= 6; ++i)
            MoveScreen(Screen(from + (to - from) * (static_cast<float>(i) / 6)));
        ReleaseScreen(Screen(to));
    }
    // Two quick presses on a world point, then the press counter's reset time.
    void DoublePress(Vec2 world) {
        for (int i = 0; i < 2; ++i) {
            PressScreen(Screen(world));
            ReleaseScreen(Screen(world));
        }
        Wait(0.25f);
    }
    void RightClick(Vec2 world, Vec2 moveBy = {}) {
        Vec2 at = Screen(world);
        input.Feed(MouseMoveEvent{at});
        input.Feed(MouseButtonEvent{.button = MouseButton::Right, .pressed = true, .position = at});
        Frame();
        input.Feed(MouseMoveEvent{at + moveBy});
        Frame();
        input.Feed(MouseButtonEvent{
            .button = MouseButton::Right, .pressed = false, .position = at + moveBy});
        Frame();
    }
    void Key(qb::Key key) {
        input.Feed(KeyEvent{.key = key, .pressed = true});
        Frame();
        input.Feed(KeyEvent{.key = key, .pressed = false});
        Frame();
    }
    // Opens the menu of `object` with a double press and waits out the close cooldown.
    void OpenMenu(GameObject& object) { DoublePress(object.transform().position()); }
    std::vector<std::string> MenuLabels() const {
        return ContextButton::Labels(ContextButton::Instance->buttonContent);
    }
    bool Press(const std::string& label) { return ContextButton::Instance->PressLabel(label); }

    Input input;
    Scene scene;
    Camera* camera = nullptr;
    DialogueManager* dialogue = nullptr;
};

}  // namespace qb::test
