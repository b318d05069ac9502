// Renderer benchmarks: the CPU cost of one frame of 5,000 sprites in 50 sorting orders
// (target: at most 2 ms per frame for preparation and submission).
//  - Prepare: cull, sort and build the batched vertex list (RenderWorld::BuildDrawList).
//  - PrepareAndSubmit: the same plus the GL calls that upload and draw it. The driver's own
//    rasterising (on Mesa's software rasteriser: CPU work too) is finished outside the timed
//    part, so the figure is what the game's thread pays.
// Needs a GL context: runs on SDL's offscreen driver when SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/gl_api.h"
#include "platform/render/gl_window.h"
#include "platform/render/render_device.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"

namespace qb {
namespace {

constexpr int kSprites = 5000;
constexpr int kOrders = 50;
constexpr int kTextures = 5;

// A scene of kSprites turned sprites spread over the camera's view; sorting order i % 50 and
// one texture per group of orders, so the frame sorts 50 orders into 50 batches.
struct SpriteField {
    Scene scene{"bench", 1};
    Camera* camera = nullptr;
    std::vector<SpritePtr> sprites;

    SpriteField() {
        for (int t = 0; t < kTextures; ++t) {
            auto texture =
                Texture::Create(32, 32, Rgba8{static_cast<uint8_t>(50 * t), 120, 200, 255});
            sprites.push_back(Sprite::Create(texture, {0.5f, 0.5f}, 32));
        }
        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            GameObject& go = scene.CreateObject("sprite");
            go.transform().SetPositionAndRotation(
                {random.Range(-17.0f, 17.0f), random.Range(-9.5f, 9.5f)},
                random.Range(0.0f, 360.0f));
            int order = i % kOrders;
            auto& r =
                go.AddComponent<SpriteRenderer>(sprites[static_cast<size_t>(order % kTextures)]);
            r.sortingOrder = order;
        }
        GameObject& eye = scene.CreateObject("camera");
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 10;
    }
};

void BM_RenderPrepare5000Sprites(benchmark::State& state) {
    SpriteField field;
    RenderWorld& world = field.scene.System<RenderWorld>();
    DrawList list;
    for (auto _ : state) {
        world.BuildDrawList(*field.camera, {1280, 720}, list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["batches"] = static_cast<double>(list.batches().size());
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_RenderPrepare5000Sprites)->Unit(benchmark::kMillisecond);

void BM_RenderPrepareAndSubmit5000Sprites(benchmark::State& state) {
    auto window = GlWindow::Create({.size = {320, 180}, .hidden = true});
    RenderDevice* device = window ? RenderDevice::Current() : nullptr;
    if (!device) {
        state.SkipWithError("no GL context");
        return;
    }
    SpriteField field;
    RenderWorld& world = field.scene.System<RenderWorld>();
    auto target = RenderTarget::Create({320, 180});
    DrawList list;
    for (auto _ : state) {
        world.BuildDrawList(*field.camera, target->size(), list);
        device->BindTarget(target.get(), {});
        device->Clear(Color::Black());
        device->Draw(list,
                     {field.camera->ViewProjection(target->size()), 0, nullptr, target->size()});
        state.PauseTiming();
        gl::Finish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = device->lastDrawCalls();
}
BENCHMARK(BM_RenderPrepareAndSubmit5000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
