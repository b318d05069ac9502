// A pile of props: 1,000, 2,000 and 5,000 wooden crates spawned through the inventory's path in
// staggered rows, dropped onto the ground and left to settle (until no step has needed the
// continuous pass for a while, so what is timed is a resting pile), then stepped against a bare
// Box2D copy of the same world (same bodies, fixtures, filters and continuous setting), paired step
// by step. For each size it prints
//   "pile N step ratio ours/bare: R (ours X ms, bare Y ms)"   target R 1.2 or less; 2,000
//                                                           props within 12 ms per step
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bare_world_copy.h"
#include "bench_sandbox.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"

namespace qb {
namespace {

constexpr int kCrateId = 1000;  // "Wooden Crate"
constexpr int kColumns = 32;
constexpr int kMinSettleSteps = 400;   // 8 s: the drop is over, the heap still shifts
constexpr int kMaxSettleSteps = 6000;  // 2 minutes: a heap still tumbling then is timed as it is
constexpr int kRestingSteps = 50;      // this many discrete steps in a row: the pile rests
constexpr int kSteps = 100;

struct Line {
    int props = 0;
    PairedSteps paired;
    int settleSteps = 0;
};
struct Lines {
    std::vector<Line> lines;
    ~Lines() {
        for (const Line& l : lines)
            std::printf(
                "pile %d step ratio ours/bare: %.2f (ours %.2f ms, bare %.2f ms, %d of %d "
                "steps continuous, settled in %d steps)\n",
                l.props, l.paired.ratio(), l.paired.oursMs(), l.paired.bareMs(),
                l.paired.continuousSteps, l.paired.steps, l.settleSteps);
    }
};
Lines lines;

void PileStepPaired(benchmark::State& state, int props) {
    Line line{props, {}};
    for (auto _ : state) {
        BenchSandbox s = BuildBenchSandbox("pile-bench", 400);
        // A pile that anything touches wakes up whole; sleeping off keeps every step that busy,
        // and keeps the two sides alike (a copy's fresh contacts would wake a sleeping pile).
        s.scene->System<PhysicsWorld>().state().world().SetAllowSleeping(false);
        SpawnGrid(s, kCrateId, props, kColumns, {1.2f, 1.15f}, 0.6f, 0.5f);
        b2World& world = s.scene->System<PhysicsWorld>().state().world();
        int resting = 0;
        for (line.settleSteps = 0; line.settleSteps < kMaxSettleSteps; ++line.settleSteps) {
            if (line.settleSteps >= kMinSettleSteps && resting >= kRestingSteps) break;
            s.scene->Frame(0.02f);
            resting = world.GetContinuousPhysics() ? 0 : resting + 1;
        }
        BareWorld bare = CopyWorld(*s.scene);
        for (int i = 0; i < kSteps; ++i) line.paired.Step(*s.scene, bare);
    }
    state.counters["ours_ms"] = line.paired.oursMs();
    state.counters["bare_ms"] = line.paired.bareMs();
    state.counters["ratio"] = line.paired.ratio();
    lines.lines.push_back(line);
}

const bool registered = [] {
    for (int props : {1000, 2000, 5000})
        benchmark::RegisterBenchmark(BenchName("PileStepPaired", props).c_str(), PileStepPaired,
                                     props)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace qb
