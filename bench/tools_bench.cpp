// The drag tool's paused group drag: 200 selected crates resting in a paused world, one of them
// held by a finger that moves every frame, so the drag tool moves the "Pause Dragger" carrier
// and its 200 children each frame. One iteration is one whole frame of the scene (input,
// camera, pointer ray, drag tool; no physics while paused), so the figure is an upper bound of
// the drag tool's share. After the benchmark it prints
//   "paused group drag frame: X ms"   target 0.5 ms or less
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "platform/core/scene.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "tools/drag_tool.h"
#include "tools/selecting_manager.h"
#include "tools/tool_scenario_actions.h"
#include "tools/tool_services.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

constexpr int kSelected = 200;
constexpr int kColumns = 20;

// The mean over every measured frame of every run.
struct FrameResult {
    double total = 0;
    long frames = 0;
    ~FrameResult() {
        if (frames > 0)
            std::printf("paused group drag frame: %.3f ms\n",
                        total / static_cast<double>(frames) / 1e6);
    }
};
FrameResult frameResult;

void BM_PausedGroupDrag(benchmark::State& state) {
    Input input;
    SetCurrentInput(&input);
    {
        Scene scene("tools bench", 1);
        {
            Scene::BuildScope build(scene);
            GameObject& cam = scene.CreateObject("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<Camera>().orthographicSize = 14;
            cam.transform().SetPosition({0, 8});
            GameObject& ground = scene.CreateObject("Ground");
            ground.transform().SetPosition({0, -1});
            ground.AddComponent<BoxCollider>().SetSize({200, 2});
            CreateToolServices(scene);
            for (int i = 0; i < kSelected; ++i) {
                GameObject& crate = scene.CreateObject("Crate");
                crate.transform().SetPosition({-12.0f + 1.2f * static_cast<float>(i % kColumns),
                                               0.5f + 1.1f * static_cast<float>(i / kColumns)});
                crate.AddComponent<Rigidbody>();
                crate.AddComponent<BoxCollider>();
                crate.AddComponent<PhysicalBehaviour>();
            }
        }
        RunInputFrame(scene);
        scene.time().timeScale = 0;  // paused: the carrier moves them, not physics
        SelectingManager::selectedObjects.clear();
        for (auto& o : scene.objects())
            if (auto* physical = o->GetComponent<PhysicalBehaviour>())
                SelectingManager::selectedObjects.push_back(Ref<PhysicalBehaviour>(physical));

        Vec2 hold = WorldToScreen(scene, {-12, 0.5f});
        RunInputFrame(
            scene,
            {TouchEvent{.device = 1, .finger = 1, .action = TouchAction::Began, .position = hold}});
        if (!DragTool::Instance || !DragTool::Instance->IsGroupDrag()) {
            state.SkipWithError("the press did not start a group drag");
        } else {
            long frame = 0;
            for (auto _ : state) {
                Vec2 p = hold + Vec2{static_cast<float>(frame % 100),
                                     static_cast<float>((frame / 3) % 50)};
                ++frame;
                auto start = std::chrono::steady_clock::now();
                RunInputFrame(
                    scene,
                    {TouchEvent{
                        .device = 1, .finger = 1, .action = TouchAction::Moved, .position = p}});
                double ns = std::chrono::duration<double, std::nano>(
                                std::chrono::steady_clock::now() - start)
                                .count();
                frameResult.total += ns;
                ++frameResult.frames;
            }
        }
        SelectingManager::selectedObjects.clear();
    }
    SetCurrentInput(nullptr);
}
BENCHMARK(BM_PausedGroupDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
