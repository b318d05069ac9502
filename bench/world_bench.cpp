// Spawning and stepping a sandbox full of props: 1,000 wooden crates from the starter
// catalogue, each spawned through the inventory's path (SpawnManager with the pointer at the
// drop point, the item's full template with its PhysicalBehaviour, sprite and sounds), then
// 10 s of game time. The same crates are also built in a bare b2World (same mass, size,
// friction, bounciness and damping) and stepped alike. After the benchmarks it prints
//   "world step ratio ours/bare: R"   target 1.15 or less
//   "spawn cost: X ms"                target 0.2 ms or less per spawn
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "content/scenes/register_content.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "world/item_catalogue.h"
#include "world/spawn_manager.h"
#include "world/utility.h"
#include "world/world_services.h"

namespace qb {
namespace {

constexpr int kProps = 1000;
constexpr int kColumns = 40;
constexpr int kSteps = 500;  // 10 s of game time
constexpr int kRuns = 3;
constexpr float kStep = 0.02f;
constexpr int kCrateId = 1000;  // "Wooden Crate"

Vec2 DropPoint(int i) {
    return {-24.0f + 1.2f * static_cast<float>(i % kColumns),
            0.6f + 1.15f * static_cast<float>(i / kColumns)};
}

struct Results {
    double ours = std::numeric_limits<double>::infinity();
    double bare = std::numeric_limits<double>::infinity();
    double spawn = std::numeric_limits<double>::infinity();
    size_t spawned = 0;
    ~Results() {
        std::printf("props spawned: %zu\n", spawned);
        if (ours < std::numeric_limits<double>::infinity() &&
            bare < std::numeric_limits<double>::infinity())
            std::printf("world step ratio ours/bare: %.2f\n", ours / bare);
        if (spawn < std::numeric_limits<double>::infinity())
            std::printf("spawn cost: %.3f ms\n", spawn / 1e6);
    }
};
Results results;

double Nanoseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - since)
        .count();
}

struct Sandbox {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>("world-bench", 1);
    std::vector<GameObject*> props;
};

// A scene like the sandbox, without its interface: world services and a ground.
Sandbox BuildSandbox() {
    RegisterContent();
    Sandbox s;
    {
        Scene::BuildScope build(*s.scene);
        CreateWorldServices(*s.scene);
        GameObject& ground = s.scene->CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f});
        ground.AddComponent<BoxCollider>().SetSize({200, 1});
    }
    s.scene->Frame(kStep);  // services start
    return s;
}

// Spawns every prop through the inventory's path; returns the mean time per spawn.
double SpawnProps(Sandbox& s) {
    const ItemData* crate = ItemCatalogue::Find(kCrateId);
    if (!crate || !SpawnManager::Instance) return std::numeric_limits<double>::infinity();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kProps; ++i) {
        Utility::SetPointerWorldOverride(DropPoint(i));
        SpawnManager::Instance->Select(*crate);
        if (GameObject* o = SpawnManager::Instance->Spawn()) s.props.push_back(o);
    }
    Utility::SetPointerWorldOverride(std::nullopt);
    return Nanoseconds(start) / kProps;
}

void SpawnAndStepOurs(benchmark::State& state) {
    for (auto _ : state) {
        Sandbox s = BuildSandbox();
        results.spawn = std::min(results.spawn, SpawnProps(s));
        results.spawned = s.props.size();
        s.scene->Frame(kStep);  // the spawned items start
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) s.scene->Frame(kStep);
        results.ours = std::min(results.ours, Nanoseconds(start) / kSteps);
    }
}

// The same crates straight in Box2D, read from the spawned template so both sides match.
void StepBare(benchmark::State& state) {
    Sandbox s = BuildSandbox();
    SpawnProps(s);
    auto* body = s.props.empty() ? nullptr : s.props.front()->GetComponent<Rigidbody>();
    auto* box = s.props.empty() ? nullptr : s.props.front()->GetComponent<BoxCollider>();
    if (!body || !box) {
        state.SkipWithError("the crate template has no body or box");
        return;
    }
    const Vec2 size = box->size();
    const PhysicsMaterial material = box->material();
    for (auto _ : state) {
        b2World world(b2Vec2(0, -9.81f));
        b2BodyDef groundDef;
        groundDef.position.Set(0, -0.5f);
        b2PolygonShape groundShape;
        groundShape.SetAsBox(100, 0.5f);
        world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
        for (int i = 0; i < kProps; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            Vec2 p = DropPoint(i);
            def.position.Set(p.x, p.y);
            def.linearDamping = body->drag();
            def.angularDamping = body->angularDrag();
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape shape;
            shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = body->mass() / (size.x * size.y);
            fixture.friction = material.friction;
            fixture.restitution = material.bounciness;
            b->CreateFixture(&fixture);
        }
        world.Step(kStep, 8, 3);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) world.Step(kStep, 8, 3);
        results.bare = std::min(results.bare, Nanoseconds(start) / kSteps);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("WorldSpawnAndStepOurs", SpawnAndStepOurs)
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WorldStepBare", StepBare)
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace qb
