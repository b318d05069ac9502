// Gun benchmarks.
//  - One shotgun activation: 12 pellets into a row of 20 apples standing behind 10 upright
//    planks, penetration included. Timed twice: with the recommended shotgun numbers (pellets
//    stop after a few objects) and with pellets that pierce everything on their way, so that
//    each one strikes all 10 planks and every body part in line. Target: 0.5 ms or less.
//  - 30 automatic rifles on auto-repeat, firing every cooldown (0.1 s) for 10 s into a pile of
//    470 crates (500 bodies), stepped alternately with the same scene whose rifles stay
//    quiet. The rifles' added cost is the difference per step, breaking crates included.
//    Target: 1 ms or less.
// It prints
//   "shotgun activation (tuned|piercing): X ms"
//   "30 rifles, B bodies: shooting X ms, quiet Y ms per step, added Z ms"
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bare_world_copy.h"
#include "bench_sandbox.h"
#include "content/creatures/creature_catalogue.h"
#include "creatures/living_behaviour.h"
#include "platform/physics/rigidbody.h"
#include "weapons/test_gun.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kCreatures = 20;
constexpr int kPlanks = 10;
constexpr int kRifles = 30;
constexpr int kCrates = 470;
constexpr int kWoodenCrateId = 1000;

struct Report {
    std::vector<std::string> lines;
    ~Report() {
        for (const std::string& l : lines) std::printf("%s\n", l.c_str());
    }
};
Report report;

struct ShotgunRange {
    BenchSandbox s = BuildBenchSandbox("shotgun-bench", 200);
    WeaponBehaviour* gun = nullptr;

    explicit ShotgunRange(bool piercing) {
        // The apples stand in a row centred on x = 0 (-14.25 to 14.25), the planks upright
        // in front of them, the gun left of the planks.
        SpawnGrid(s, kAppleId, kCreatures, kCreatures, {1.5f, 0}, 1.0f);
        for (int i = 0; i < kPlanks; ++i) {
            GameObject* plank =
                s.scene->Instantiate("Plank", {-21.0f + 0.5f * static_cast<float>(i), 1.0f}, 90);
            plank->GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
        }
        for (int i = 0; i < 100; ++i) s.scene->Frame(0.02f);  // they stand up
        // Immortal, so that every activation strikes a full row of living parts.
        std::vector<LivingBehaviour*> parts;
        s.scene->FindObjectsOfType(parts);
        for (LivingBehaviour* part : parts) part->isImmortal = true;

        gun = &BuildTestGun(*s.scene, {.tuning = weapon_tuning::kShotgun, .size = {1.6f, 0.3f}});
        gun->transform().SetPosition({-23, 1.3f});
        gun->rb->SetBodyType(BodyType::Kinematic);
        if (piercing) {
            gun->distance = 60;
            gun->lumbagoForce = 1000;
            gun->lumbagoDistance = 1000;
            gun->lumbagoDistanceWeakening = 1;
            gun->lumbagoChance = 100;
        }
        s.scene->Frame(0.02f);
    }
};

void ShotgunActivation(benchmark::State& state, bool piercing) {
    ShotgunRange range(piercing);
    double ns = 0;
    int shots = 0;
    for (auto _ : state) {
        const double t = Timed([&] { range.gun->Shoot(); });
        ns += t;
        ++shots;
        state.SetIterationTime(t / 1e9);
        // Let the wounds, particles and pushes of a shot settle now and then, untimed.
        if (shots % 20 == 0) range.s.scene->Frame(0.02f);
    }
    const double ms = shots ? ns / shots / 1e6 : 0;
    state.counters["ms"] = ms;
    char line[160];
    std::snprintf(line, sizeof line, "shotgun activation (%s): %.3f ms",
                  piercing ? "piercing" : "tuned", ms);
    report.lines.emplace_back(line);
}

struct RifleRange {
    BenchSandbox s = BuildBenchSandbox("rifle-bench", 400);
    std::vector<WeaponBehaviour*> rifles;
    int bodyCount = 0;

    explicit RifleRange(bool shooting) {
        SpawnGrid(s, kWoodenCrateId, kCrates, 47, {1.05f, 1.02f}, 0.5f, 0.3f);
        for (int i = 0; i < 100; ++i) s.scene->Frame(0.02f);  // the pile settles
        for (int i = 0; i < kRifles; ++i) {
            WeaponBehaviour& rifle =
                BuildTestGun(*s.scene, {.tuning = weapon_tuning::kRifle, .size = {1.5f, 0.32f}});
            // Three columns of ten, left of the pile, aimed into it.
            rifle.transform().SetPosition(
                {-30.0f - 2.0f * static_cast<float>(i / 10), 0.5f + static_cast<float>(i % 10)});
            rifle.rb->SetBodyType(BodyType::Kinematic);
            rifles.push_back(&rifle);
        }
        s.scene->Frame(0.02f);
        std::vector<Rigidbody*> bodies;
        s.scene->FindObjectsOfType(bodies);
        bodyCount = static_cast<int>(bodies.size());
        if (!shooting) return;
        for (WeaponBehaviour* rifle : rifles) {
            auto* trigger = rifle->gameObject().GetComponent<Interactable>();
            trigger->canBeToggle = true;
            trigger->toggleCooldown = rifle->cooldown;
            trigger->TurnToggle();
        }
    }
};

void RiflesAddedCost(benchmark::State& state) {
    double shootingNs = 0, quietNs = 0;
    int steps = 0, bodies = 0;
    for (auto _ : state) {
        RifleRange shooting(true), quiet(false);
        bodies = quiet.bodyCount;
        bool shootingFirst = true;
        for (int i = 0; i < 500; ++i) {  // 10 s of steps
            TimeAlternately(
                shootingFirst, shootingNs, quietNs, [&] { shooting.s.scene->Frame(0.02f); },
                [&] { quiet.s.scene->Frame(0.02f); });
            ++steps;
        }
    }
    const double shootingMs = shootingNs / steps / 1e6, quietMs = quietNs / steps / 1e6;
    state.counters["added_ms"] = shootingMs - quietMs;
    char line[160];
    std::snprintf(line, sizeof line,
                  "30 rifles, %d bodies: shooting %.3f ms, quiet %.3f ms per step, added %.3f ms",
                  bodies, shootingMs, quietMs, shootingMs - quietMs);
    report.lines.emplace_back(line);
}

BENCHMARK_CAPTURE(ShotgunActivation, Tuned, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);
BENCHMARK_CAPTURE(ShotgunActivation, Piercing, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);
BENCHMARK(RiflesAddedCost)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qb
