// Rectangle selection over a crowded sandbox: 2,000 selectable objects spread over the view and
// an open rectangle over half of them. SelectionSelect is the per-frame cost of Select() while
// the rectangle is held (the selection already made, as in every frame after the first);
// SelectionSelectFromEmpty adds the tint of the ~1,000 newly selected objects and the clear
// that gives their colours back. Target: Select() in 0.5 ms or less per frame.
#include <benchmark/benchmark.h>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tools/selecting_manager.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

constexpr int kObjects = 2000;
constexpr int kColumns = 50;

struct CrowdedScene {
    CrowdedScene() {
        Scene::BuildScope build(scene);
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = 7;
        cameraObject.transform().SetPosition({0, 2.6f});
        manager = &scene.CreateObject("Selection").AddComponent<SelectingManager>();
        for (int i = 0; i < kObjects; ++i) {
            GameObject& object = scene.CreateObject("Prop");
            object.transform().SetPosition({-11.0f + 0.44f * static_cast<float>(i % kColumns),
                                            -3.5f + 0.32f * static_cast<float>(i / kColumns)});
            object.AddComponent<SpriteRenderer>();
            object.AddComponent<PhysicalBehaviour>();
        }
        // Over the left half of the view, bottom to top.
        const PixelSize size = camera.pixelSize();
        manager->selectRect = {
            .isShown = true,
            .anchor = {0, 0},
            .corner = {static_cast<float>(size.width) * 0.5f, static_cast<float>(size.height)}};
        manager->isSelecting = true;
    }
    Scene scene;
    SelectingManager* manager = nullptr;
};

void SelectionSelect(benchmark::State& state) {
    CrowdedScene crowd;
    crowd.manager->Select();
    for (auto _ : state) {
        crowd.manager->Select();
        benchmark::DoNotOptimize(SelectingManager::selectedObjects.data());
    }
    state.counters["selected"] = static_cast<double>(SelectingManager::selectedObjects.size());
    state.counters["units"] = static_cast<double>(SelectingManager::units.size());
}
BENCHMARK(SelectionSelect)->Unit(benchmark::kMillisecond);

void SelectionSelectFromEmpty(benchmark::State& state) {
    CrowdedScene crowd;
    for (auto _ : state) {
        crowd.manager->Select();
        crowd.manager->ClearSelecting();
    }
}
BENCHMARK(SelectionSelectFromEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
