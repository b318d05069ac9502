// Physics step cost: our layer against bare Box2D on the same world.
// The world: a static ground, 500 boxes dropped in columns onto it, and 40 chains of 10 links
// hinged to each other and to the world, swinging down from the horizontal. "Ours" builds it
// from GameObjects with Rigidbody, BoxCollider and HingeJoint and steps it with
// scene.Frame(0.02) (one physics step per frame); "bare" makes the same bodies, shapes, mass,
// damping, friction and joints directly in a b2World with the same iteration counts, and the
// two simulate the same motion bit for bit.
// PhysicsStepOurs and PhysicsStepBare time each side alone. PhysicsStepPaired steps both worlds
// in one loop, each step timed on its own and the order swapped every step, so a change in
// machine load falls on both alike; its totals give the line printed after the benchmarks,
// "step ratio ours/bare: R", R being our mean step time over the bare one.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bare_world_copy.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace qb {
namespace {

constexpr int kSteps = 600;  // 12 s of game time
constexpr int kRuns = 8;
constexpr float kStep = 0.02f;
constexpr int kBoxColumns = 25, kBoxRows = 20;
constexpr int kChains = 40, kLinks = 10;
constexpr float kFriction = 0.4f, kAngularDamping = 0.05f;
const Vec2 kLinkSize{1.0f, 0.25f};

Vec2 BoxPosition(int column, int row) {
    return {-15.0f + 1.25f * static_cast<float>(column), 0.6f + 1.1f * static_cast<float>(row)};
}
Vec2 ChainAnchor(int chain) {
    return {-220.0f + 11.0f * static_cast<float>(chain), 40.0f};
}
Vec2 LinkPosition(int chain, int link) {
    return ChainAnchor(chain) + Vec2{0.5f + static_cast<float>(link), 0};
}

// --- Ours ----------------------------------------------------------------------------------

std::unique_ptr<Scene> BuildScene() {
    auto scene = std::make_unique<Scene>("physics-bench", 1);
    scene->System<PhysicsWorld>();
    GameObject& ground = scene->CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f});
    ground.AddComponent<BoxCollider>().SetSize({600, 1});
    for (int c = 0; c < kBoxColumns; ++c) {
        for (int r = 0; r < kBoxRows; ++r) {
            GameObject& box = scene->CreateObject("box");
            box.transform().SetPosition(BoxPosition(c, r));
            box.AddComponent<Rigidbody>();
            box.AddComponent<BoxCollider>();
        }
    }
    for (int chain = 0; chain < kChains; ++chain) {
        Rigidbody* previous = nullptr;
        for (int link = 0; link < kLinks; ++link) {
            GameObject& o = scene->CreateObject("link");
            o.transform().SetPosition(LinkPosition(chain, link));
            auto& body = o.AddComponent<Rigidbody>();
            o.AddComponent<BoxCollider>().SetSize(kLinkSize);
            auto& hinge = o.AddComponent<HingeJoint>();
            hinge.SetAnchor({-0.5f, 0});
            hinge.SetConnectedBody(previous);  // the first link hangs from the world
            previous = &body;
        }
    }
    return scene;
}

// --- Bare Box2D ------------------------------------------------------------------------------

b2Body* BareBox(b2World& world, Vec2 position, Vec2 size) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(position.x, position.y);
    def.angularDamping = kAngularDamping;
    b2Body* body = world.CreateBody(&def);
    b2Vec2 corners[4] = {{-size.x / 2, -size.y / 2},
                         {size.x / 2, -size.y / 2},
                         {size.x / 2, size.y / 2},
                         {-size.x / 2, size.y / 2}};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.0f / (size.x * size.y);  // mass 1, as the Rigidbody default
    fixture.friction = kFriction;
    body->CreateFixture(&fixture);
    return body;
}

std::unique_ptr<b2World> BuildBareWorld() {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2Vec2 corners[4] = {{-300, -1}, {300, -1}, {300, 0}, {-300, 0}};
    b2PolygonShape groundShape;
    groundShape.Set(corners, 4);
    b2FixtureDef groundFixture;
    groundFixture.shape = &groundShape;
    groundFixture.friction = kFriction;
    ground->CreateFixture(&groundFixture);

    for (int c = 0; c < kBoxColumns; ++c)
        for (int r = 0; r < kBoxRows; ++r) BareBox(*world, BoxPosition(c, r), {1, 1});
    std::vector<b2Body*> links;
    for (int chain = 0; chain < kChains; ++chain)
        for (int link = 0; link < kLinks; ++link)
            links.push_back(BareBox(*world, LinkPosition(chain, link), kLinkSize));
    for (int chain = 0; chain < kChains; ++chain) {
        for (int link = 0; link < kLinks; ++link) {
            b2Body* body = links[static_cast<size_t>(chain * kLinks + link)];
            b2Body* previous =
                link == 0 ? ground : links[static_cast<size_t>(chain * kLinks + link - 1)];
            Vec2 anchor = LinkPosition(chain, link) - Vec2{0.5f, 0};
            b2RevoluteJointDef joint;
            joint.Initialize(body, previous, b2Vec2(anchor.x, anchor.y));
            world->CreateJoint(&joint);
        }
    }
    return world;
}

// --- Each side alone -------------------------------------------------------------------------

void StepOurs(benchmark::State& state) {
    auto scene = BuildScene();
    for (auto _ : state) scene->Frame(kStep);
}

void StepBare(benchmark::State& state) {
    auto world = BuildBareWorld();
    for (auto _ : state) world->Step(kStep, 8, 3);
}

// --- Both, step by step ----------------------------------------------------------------------

// Summed step times of the paired runs, in nanoseconds; printed when the program ends.
struct PairedTotals {
    double ours = 0, bare = 0;
    ~PairedTotals() {
        if (bare > 0) std::printf("step ratio ours/bare: %.2f\n", ours / bare);
    }
};
PairedTotals totals;

void StepPaired(benchmark::State& state) {
    auto scene = BuildScene();
    auto world = BuildBareWorld();
    double ours = 0, bare = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        TimeAlternately(
            oursFirst, ours, bare, [&] { scene->Frame(kStep); }, [&] { world->Step(kStep, 8, 3); });
    }
    double steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / steps / 1000;
    state.counters["bare_us"] = bare / steps / 1000;
    state.counters["ratio"] = ours / bare;
    totals.ours += ours;
    totals.bare += bare;
}

BENCHMARK(StepOurs)->Name("PhysicsStepOurs")->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepBare)->Name("PhysicsStepBare")->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepPaired)
    ->Name("PhysicsStepPaired")
    ->Iterations(kSteps)
    ->Repetitions(kRuns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
