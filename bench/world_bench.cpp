// Spawning and stepping a sandbox full of props: 1,000 wooden crates from the starter
// catalogue, each spawned through the inventory's path (SpawnManager with the pointer at the
// drop point, the item's full template with its PhysicalBehaviour, sprite and sounds), then
// 10 s of game time, paired step by step with a bare Box2D copy of the same world made right
// after the spawns (same bodies, fixtures, filters and continuous setting). It prints
//   "world step ratio ours/bare: R"   target 1.15 or less
//   "spawn cost: X ms"                target 0.2 ms or less per spawn
#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>

#include "bare_world_copy.h"
#include "bench_sandbox.h"

namespace qb {
namespace {

constexpr int kProps = 1000;
constexpr int kColumns = 40;
constexpr int kSteps = 500;  // 10 s of game time
constexpr int kRuns = 3;
constexpr int kCrateId = 1000;  // "Wooden Crate"

struct Results {
    PairedSteps paired;
    double spawn = std::numeric_limits<double>::infinity();
    size_t spawned = 0;
    ~Results() {
        std::printf("props spawned: %zu\n", spawned);
        if (paired.steps > 0) std::printf("world step ratio ours/bare: %.2f\n", paired.ratio());
        if (spawn < std::numeric_limits<double>::infinity())
            std::printf("spawn cost: %.3f ms\n", spawn / 1e6);
    }
};
Results results;

void WorldStepPaired(benchmark::State& state) {
    for (auto _ : state) {
        BenchSandbox s = BuildBenchSandbox("world-bench", 200);
        results.spawn =
            std::min(results.spawn, SpawnGrid(s, kCrateId, kProps, kColumns, {1.2f, 1.15f}, 0.6f));
        results.spawned = s.spawned.size();
        s.scene->Frame(0.02f);  // the spawned items start
        BareWorld bare = CopyWorld(*s.scene);
        for (int i = 0; i < kSteps; ++i) results.paired.Step(*s.scene, bare);
    }
    state.counters["ours_ms"] = results.paired.oursMs();
    state.counters["bare_ms"] = results.paired.bareMs();
    state.counters["ratio"] = results.paired.ratio();
}

const bool registered = [] {
    benchmark::RegisterBenchmark("WorldSpawnAndStepPaired", WorldStepPaired)
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace qb
