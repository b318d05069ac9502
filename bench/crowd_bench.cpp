// Many creatures: 100, 400, 1,000 and 1,600 apple humanoids spawned through the inventory's
// path in one row, left to stand up, then stepped against a bare Box2D copy of the same bodies
// with their hinges held at their current angles (the copy stands without game code), paired
// step by step. The game's own cost is our step minus the bare one. For each count it prints
//   "creatures N step ratio ours/bare: R (ours X ms, bare Y ms, game Z us per creature)"
// targets: game cost 3 us or less per creature at every count, R 1.4 or less, 800 creatures
// within 8.26 ms a step and 1,600 within 20 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bare_world_copy.h"
#include "bench_sandbox.h"
#include "content/creatures/creature_catalogue.h"

namespace qb {
namespace {

constexpr int kSettleSteps = 100;
constexpr int kSteps = 100;

struct Line {
    int creatures = 0;
    PairedSteps paired;
    double gameUs() const {
        return (paired.oursMs() - paired.bareMs()) * 1000 / std::max(creatures, 1);
    }
};
struct Lines {
    std::vector<Line> lines;
    ~Lines() {
        for (const Line& l : lines)
            std::printf(
                "creatures %d step ratio ours/bare: %.2f (ours %.2f ms, bare %.2f ms, game %.2f "
                "us per creature)\n",
                l.creatures, l.paired.ratio(), l.paired.oursMs(), l.paired.bareMs(), l.gameUs());
    }
};
Lines lines;

void CrowdStepPaired(benchmark::State& state, int creatures) {
    Line line{creatures, {}};
    for (auto _ : state) {
        BenchSandbox s = BuildBenchSandbox("crowd-bench", 2600);
        SpawnGrid(s, kAppleId, creatures, creatures, {1.5f, 0}, 1.0f);  // one row
        for (int i = 0; i < kSettleSteps; ++i) s.scene->Frame(0.02f);
        BareWorld bare = CopyWorld(*s.scene, /*holdHinges=*/true);
        for (int i = 0; i < kSteps; ++i) line.paired.Step(*s.scene, bare);
    }
    state.counters["ours_ms"] = line.paired.oursMs();
    state.counters["bare_ms"] = line.paired.bareMs();
    state.counters["game_us"] = line.gameUs();
    lines.lines.push_back(line);
}

const bool registered = [] {
    for (int creatures : {100, 400, 1000, 1600})
        benchmark::RegisterBenchmark(BenchName("CrowdStepPaired", creatures).c_str(),
                                     CrowdStepPaired, creatures)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace qb
