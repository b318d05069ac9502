// Explosive benchmarks.
//  - One grenade blast among 1,000 bodies: 20 apples stand in a row within its radius, a pile
//    of wooden crates lies out of reach. Only the blast itself is timed (rays, pushes, damage,
//    wounds, scorch marks, effects), each time in a freshly settled scene. Target: 2 ms or less.
//  - A pile of 100 explosive barrels, the first one set off: every step is timed until the last
//    barrel is gone, and the worst one counts. Target: 16 ms or less.
// It prints
//   "one blast, B bodies, C creatures in reach: X ms"
//   "chain of 100 barrels: worst step X ms over S steps"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bare_world_copy.h"
#include "bench_sandbox.h"
#include "content/creatures/creature_catalogue.h"
#include "platform/physics/rigidbody.h"
#include "weapons/bomb_behaviour.h"

namespace qb {
namespace {

constexpr int kBodies = 1000;
constexpr int kCreatures = 20;
constexpr int kBarrels = 100;
constexpr int kGrenadeId = 7002;
constexpr int kExplosiveBarrelId = 7006;
constexpr float kStep = 1.0f / 60;

struct Report {
    std::vector<std::string> lines;
    ~Report() {
        for (const std::string& l : lines) std::printf("%s\n", l.c_str());
    }
};
Report report;

int CountBodies(Scene& scene) {
    std::vector<Rigidbody*> bodies;
    scene.FindObjectsOfType(bodies);
    return static_cast<int>(bodies.size());
}

struct BlastField {
    BenchSandbox s = BuildBenchSandbox("blast-bench", 400);
    BombBehaviour* grenade = nullptr;
    int bodies = 0;

    BlastField() {
        // The apples in a row from x = -5.2 to 5.2, all inside the grenade's 6 units.
        SpawnGrid(s, kAppleId, kCreatures, kCreatures, {0.55f, 0}, 1.0f);
        const int creatureBodies = CountBodies(*s.scene);
        // The crates fill up to 1,000 bodies (the grenade's one included), well right of it.
        const int crates = kBodies - creatureBodies - 1;
        for (int i = 0; i < crates; ++i) {
            const Vec2 at{30.0f + 1.05f * static_cast<float>(i % 40),
                          0.5f + 1.02f * static_cast<float>(i / 40)};
            s.scene->Instantiate("Wooden Crate", at, 0);
        }
        GameObject* bomb = s.scene->Instantiate("Grenade", {0, 0.3f}, 0);
        grenade = bomb ? bomb->GetComponent<BombBehaviour>() : nullptr;
        for (int i = 0; i < 60; ++i) s.scene->Frame(kStep);  // everything settles
        bodies = CountBodies(*s.scene);
    }
};

void OneBlast(benchmark::State& state) {
    double ns = 0, worst = 0;
    int blasts = 0, bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BlastField field;
        state.ResumeTiming();
        if (!field.grenade) {
            state.SkipWithError("no grenade template");
            return;
        }
        bodies = field.bodies;
        const double t = Timed([&] { field.grenade->Explosive(); });
        state.SetIterationTime(t / 1e9);
        ns += t;
        worst = std::max(worst, t);
        ++blasts;
    }
    const double ms = blasts ? ns / blasts / 1e6 : 0;
    state.counters["ms"] = ms;
    char line[160];
    std::snprintf(line, sizeof line,
                  "one blast, %d bodies, %d creatures in reach: %.3f ms (worst %.3f ms)", bodies,
                  kCreatures, ms, worst / 1e6);
    report.lines.emplace_back(line);
}

// Spawns the pile, lets it settle and sets off its first barrel; returns how many there are.
int SetOffSettledPile(BenchSandbox& s) {
    SpawnGrid(s, kExplosiveBarrelId, kBarrels, 10, {1.0f, 1.3f}, 0.7f, 0.3f);
    for (int i = 0; i < 100; ++i) s.scene->Frame(kStep);
    std::vector<BombBehaviour*> barrels;
    s.scene->FindObjectsOfType(barrels);
    if (!barrels.empty()) barrels.front()->Interact();
    return static_cast<int>(barrels.size());
}

bool AnyBombLeft(const Scene& scene) {
    std::vector<BombBehaviour*> left;
    scene.FindObjectsOfType(left);
    return !left.empty();
}

void BarrelChain(benchmark::State& state) {
    double worst = 0;
    int steps = 0, pile = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchSandbox s = BuildBenchSandbox("chain-bench", 200);
        pile = SetOffSettledPile(s);
        state.ResumeTiming();
        if (pile == 0) {
            state.SkipWithError("no barrels");
            return;
        }
        for (int i = 0; i < 600 && AnyBombLeft(*s.scene); ++i) {  // 10 s at most
            worst = std::max(worst, Timed([&] { s.scene->Frame(kStep); }));
            ++steps;
        }
        state.SetIterationTime(worst / 1e9);
    }
    state.counters["worst_ms"] = worst / 1e6;
    char line[160];
    std::snprintf(line, sizeof line, "chain of %d barrels: worst step %.3f ms over %d steps", pile,
                  worst / 1e6, steps);
    report.lines.emplace_back(line);
}

BENCHMARK(OneBlast)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BarrelChain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qb
