// A small world for the tools tests: a main camera (size 5 at the origin, on the 1280 x 720
// virtual screen), the tool services, a static ground whose top is y = 0, and crates with a
// body. Input goes through the real path: touches fed into an Input frame by frame
// (RunInputFrame), placed at world points through the main camera.
#pragma once

#include <vector>

#include "platform/core/scene.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "tools/camera_movement.h"
#include "tools/drag_tool.h"
#include "tools/raycast_controller.h"
#include "tools/selecting_manager.h"
#include "tools/shake_manager.h"
#include "tools/tool_scenario_actions.h"
#include "tools/tool_services.h"
#include "tools/tools_manager.h"
#include "world/physical_behaviour.h"

namespace qb::test {

struct ToolsFixture {
    ToolsFixture() {
        SetCurrentInput(&input);
        {
            Scene::BuildScope build(scene);
            GameObject& cam = scene.CreateObject("Main Camera");
            cam.tag = "MainCamera";
            camera = &cam.AddComponent<Camera>();
            camera->orthographicSize = 5;
            GameObject& ground = scene.CreateObject("Ground");
            ground.transform().SetPosition({0, -1});
            ground.AddComponent<BoxCollider>().SetSize({200, 2});
            CreateToolServices(scene);
        }
        Frame();  // first frames: the tool switch selects the move tool
    }
    ~ToolsFixture() { SetCurrentInput(nullptr); }
    ToolsFixture(const ToolsFixture&) = delete;
    ToolsFixture& operator=(const ToolsFixture&) = delete;

    GameObject& Crate(Vec2 at, Vec2 size = {1, 1}) {
        Scene::BuildScope build(scene);
        GameObject& crate = scene.CreateObject("Crate");
        crate.transform().SetPosition(at);
        crate.transform().SetLocalScale({size.x, size.y, 1});
        crate.AddComponent<Rigidbody>();
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<PhysicalBehaviour>();
        return crate;
    }

    Vec2 Screen(Vec2 world) { return WorldToScreen(scene, world); }
    TouchEvent Finger(int finger, TouchAction action, Vec2 world) {
        return TouchEvent{
            .device = 1, .finger = finger, .action = action, .position = Screen(world)};
    }
    // A finger at a screen point (pixels, y up): for pans, whose world points move with the view.
    static TouchEvent ScreenFinger(int finger, TouchAction action, Vec2 screen) {
        return TouchEvent{.device = 1, .finger = finger, .action = action, .position = screen};
    }
    void Frame(std::vector<InputEvent> events = {}) { RunInputFrame(scene, events); }
    void Frames(float seconds, std::vector<InputEvent> first = {}) {
        Frame(std::move(first));
        for (int i = 1; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
    }
    void Down(Vec2 world, int finger = 1) { Frame({Finger(finger, TouchAction::Began, world)}); }
    void Move(Vec2 world, int finger = 1) { Frame({Finger(finger, TouchAction::Moved, world)}); }
    void Up(Vec2 world, int finger = 1) { Frame({Finger(finger, TouchAction::Ended, world)}); }
    void Pause() { scene.time().timeScale = 0; }

    CameraMovement& movement() { return *CameraMovement::Instance; }
    DragTool& drag() { return *DragTool::Instance; }
    ToolsManager& tools() { return *ToolsManager::Instance; }

    Input input;
    Scene scene{"tools", 1};
    Camera* camera = nullptr;
};

}  // namespace qb::test
