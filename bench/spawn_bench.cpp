// Spawning many creatures at once: 1,000 apple humanoids spawned through the inventory's path in
// one frame, then that frame; and the cost of one spawn into the empty world against one more
// into the full one (the spawn alone, best of a few: a frame of the full world costs far more
// than a spawn and varies more, so subtracting one from the other measures noise). It prints
//   "spawn 1000 creatures in one frame: X ms (spawns Y ms, the frame Z ms)"   target X 100 ms
//   "one creature spawned into 0 / 1000: A ms / B ms"                          target B close to A
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>

#include "bench_sandbox.h"
#include "content/creatures/creature_catalogue.h"

namespace qb {
namespace {

constexpr int kCreatures = 1000;
constexpr Vec2 kSpacing{1.5f, 0};
constexpr int kSingleSpawns = 5;

struct Results {
    double spawns = std::numeric_limits<double>::infinity();  // all of them, ns
    double frame = std::numeric_limits<double>::infinity();
    double first = std::numeric_limits<double>::infinity();
    double more = std::numeric_limits<double>::infinity();
    ~Results() {
        if (spawns == std::numeric_limits<double>::infinity()) return;
        std::printf(
            "spawn %d creatures in one frame: %.1f ms (spawns %.1f ms, the frame %.1f ms)\n",
            kCreatures, (spawns + frame) / 1e6, spawns / 1e6, frame / 1e6);
        std::printf("one creature spawned into 0 / %d: %.3f ms / %.3f ms (the spawn alone)\n",
                    kCreatures, first / 1e6, more / 1e6);
    }
};
Results results;

double Nanoseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - since)
        .count();
}

// One creature dropped at x = 0 from `bottom` up; the time of the spawn in nanoseconds.
double SpawnOne(BenchSandbox& s, float bottom) {
    return SpawnGrid(s, kAppleId, 1, 1, kSpacing, bottom);
}

void SpawnCreatures(benchmark::State& state) {
    for (auto _ : state) {
        // Into the empty world, each spawned and started, then the world gone again.
        {
            BenchSandbox one = BuildBenchSandbox("spawn-bench-one", 2000);
            for (int i = 0; i < kSingleSpawns; ++i) {
                float bottom = 1.0f + 3.0f * static_cast<float>(i);  // a stack, one above another
                results.first = std::min(results.first, SpawnOne(one, bottom));
                one.scene->Frame(0.02f);
            }
        }
        // Scene services are one per process: the full world is built once the first is gone.
        BenchSandbox s = BuildBenchSandbox("spawn-bench", 2000);
        auto start = std::chrono::steady_clock::now();
        double each = SpawnGrid(s, kAppleId, kCreatures, kCreatures, kSpacing, 1.0f);
        results.spawns = std::min(results.spawns, each * kCreatures);
        start = std::chrono::steady_clock::now();
        s.scene->Frame(0.02f);
        results.frame = std::min(results.frame, Nanoseconds(start));
        // More into the full world, stacked above the row, each started before the next.
        for (int i = 0; i < kSingleSpawns; ++i) {
            float bottom = 4.0f + 3.0f * static_cast<float>(i);
            results.more = std::min(results.more, SpawnOne(s, bottom));
            s.scene->Frame(0.02f);
        }
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("SpawnCreatures", SpawnCreatures)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace qb
