// Frames with security monitors: 500 wooden crates resting in view of a 1280 x 720 window,
// with no monitor and with 11 security monitors lying on the pile, each frame timed whole
// (the scene's frame, every camera's drawing, the swap and the wait for the driver to finish
// the picture; on SDL's offscreen driver the rasterising is CPU work too). A monitor's camera
// draws only while its glass is seen, into a picture sized to the glass, so the monitors should
// cost little. Prints
//   "monitor frame 500 props: 0 monitors X ms, 11 monitors Y ms (Z ms per monitor)"
// Needs a GL context: runs on SDL's offscreen driver when SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "bench_sandbox.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/gl_api.h"
#include "platform/render/gl_window.h"
#include "platform/render/render_world.h"

namespace qb {
namespace {

constexpr int kCrateId = 1000;    // "Wooden Crate"
constexpr int kMonitorId = 1040;  // "Security Monitor"
constexpr int kProps = 500;
constexpr int kMonitors = 11;
constexpr int kSettleFrames = 240;
constexpr int kTimedFrames = 120;
constexpr PixelSize kWindow{1280, 720};

struct Frames {
    double ms[2] = {0, 0};  // by monitor count: none, kMonitors
    bool seen[2] = {false, false};
    ~Frames() {
        if (seen[0] && seen[1])
            std::printf(
                "monitor frame %d props: 0 monitors %.2f ms, %d monitors %.2f ms (%.2f ms per "
                "monitor)\n",
                kProps, ms[0], kMonitors, ms[1], (ms[1] - ms[0]) / kMonitors);
    }
};
Frames frames;

void MonitorFrame(benchmark::State& state, int monitors) {
    auto window = GlWindow::Create({.size = kWindow, .hidden = true});
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        BenchSandbox s = BuildBenchSandbox("monitor-bench", 200);
        {
            Scene::BuildScope build(*s.scene);
            GameObject& eye = s.scene->CreateObject("Main Camera");
            eye.transform().SetPosition({0, 9});
            Camera& camera = eye.AddComponent<Camera>();
            camera.orthographicSize = 12;
        }
        SpawnGrid(s, kCrateId, kProps, 25, {1.2f, 1.15f}, 0.6f, 0.5f);
        if (monitors > 0) SpawnGrid(s, kMonitorId, monitors, monitors, {2.6f, 2}, 24);
        RenderWorld& render = s.scene->System<RenderWorld>();
        auto frame = [&] {
            s.scene->Frame(1.0f / 60);
            render.RenderFrame(window->drawableSize());
            window->Swap();
            gl::Finish();
        };
        for (int i = 0; i < kSettleFrames; ++i) frame();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimedFrames; ++i) frame();
        total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count() /
                kTimedFrames;
        state.counters["cameras"] = render.lastStats().cameras;
    }
    state.counters["frame_ms"] = total;
    frames.ms[monitors > 0 ? 1 : 0] = total;
    frames.seen[monitors > 0 ? 1 : 0] = true;
}

const bool registered = [] {
    for (int monitors : {0, kMonitors})
        benchmark::RegisterBenchmark(BenchName("MonitorFrame500Props", monitors).c_str(),
                                     MonitorFrame, monitors)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace qb
