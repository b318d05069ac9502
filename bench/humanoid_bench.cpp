// Stepping 100 apple humanoids standing on the ground: the full creature templates (balancing
// parts, living state, wounds, fire, joints graph, animation rig) against the same bodies,
// shapes and hinge joints built straight in a bare b2World and stepped with no game logic.
// After the benchmarks it prints
//   "humanoid step: X ms"                     target 4 ms or less (Release, one core)
//   "humanoid step ratio ours/bare: R"        target 1.3 or less
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "content/creatures/fruit_humanoid.h"
#include "content/scenes/register_content.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "world/world_services.h"

namespace qb {
namespace {

constexpr int kCreatures = 100;
constexpr float kSpacing = 1.5f;
// Two seconds of game time for either world to come to rest before the clock starts.
constexpr int kSettleSteps = 100;
constexpr int kSteps = 250;  // 5 s of game time
// The fastest of these runs is kept, since other load on the machine adds time.
constexpr int kRuns = 3;
constexpr float kStep = 0.02f;

// Infinity marks a side that has not run, for example when a filter selects one benchmark. The
// file-scope object prints from its destructor at program exit, when both benchmarks are done, and
// the ratio appears when both sides have a time.
struct Results {
    double ours = std::numeric_limits<double>::infinity();
    double bare = std::numeric_limits<double>::infinity();
    ~Results() {
        if (ours < std::numeric_limits<double>::infinity())
            std::printf("humanoid step: %.3f ms\n", ours / 1e6);
        if (ours < std::numeric_limits<double>::infinity() &&
            bare < std::numeric_limits<double>::infinity())
            std::printf("humanoid step ratio ours/bare: %.2f\n", ours / bare);
    }
};
Results results;

double Nanoseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - since)
        .count();
}

// Runs from -75 for creature 0 to 73.5 for creature 99, well within the ground's -200 to 200.
float X(int i) {
    return (static_cast<float>(i) - kCreatures / 2.0f) * kSpacing;
}

struct Crowd {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>("humanoid-bench", 1);
    std::vector<HumanoidBehaviour*> creatures;
};

// Both benchmarks start from this crowd, so the bare bodies are read from creatures that have
// already settled. Objects are made inside the build scope, and frames run after it has closed.
Crowd BuildCrowd() {
    RegisterContent();
    Crowd c;
    {
        Scene::BuildScope build(*c.scene);
        CreateWorldServices(*c.scene);
        GameObject& ground = c.scene->CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f});
        ground.AddComponent<BoxCollider>().SetSize({400, 1});
        for (int i = 0; i < kCreatures; ++i) {
            GameObject& root = BuildFruitHumanoid(*c.scene, ApplePlan());
            root.transform().SetPosition({X(i), 0.97f});
            c.creatures.push_back(root.GetComponentInChildren<HumanoidBehaviour>(true));
        }
    }
    for (int i = 0; i < kSettleSteps; ++i) c.scene->Frame(kStep);
    return c;
}

void StepOurs(benchmark::State& state) {
    for (auto _ : state) {
        Crowd c = BuildCrowd();
        // The clock starts after building and settling, so the printed result leaves them out. The
        // time the benchmark library reports covers the whole iteration, set-up included.
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) c.scene->Frame(kStep);
        results.ours = std::min(results.ours, Nanoseconds(start) / kSteps);
        int standing = 0;
        for (HumanoidBehaviour* h : c.creatures)
            if (h && h->transform().position().y > 1.0f) ++standing;
        state.counters["standing"] = standing;
    }
}

// One part as the bare world needs it, read from a live template.
struct BarePart {
    Vec2 position;
    float mass = 1, inertia = 0;
    bool circle = false;
    Vec2 size;
    // The circle's radius, or for a box the rounding of its edges.
    float radius = 0;
    float friction = 0.9f;
    // An index into the same creature's parts; -1 means no joint is made for this part.
    int parent = -1;
    Vec2 anchor;  // world
    JointAngleLimits limits;
};

// Collects the bodies in a first pass so that a hinge can refer to a part later in the list. Both
// passes follow the same order, so an index into the bodies is also an index into the returned
// parts. Each part must have a rigidbody, as the pointer is used unchecked.
std::vector<BarePart> ReadCreature(HumanoidBehaviour& human) {
    std::vector<BarePart> parts;
    std::vector<Rigidbody*> bodies;
    for (auto& ref : human.bodyPartsBeh) bodies.push_back(ref->rb.Get());
    for (auto& ref : human.bodyPartsBeh) {
        LivingPart& part = *ref.Get();
        BarePart p;
        Rigidbody& body = *part.rb.Get();
        p.position = body.position();
        p.mass = body.mass();
        p.inertia = body.inertia();
        if (auto* box = part.gameObject().GetComponent<BoxCollider>()) {
            p.size = box->size();
            p.radius = box->edgeRadius();
            p.friction = box->material().friction;
        } else if (auto* circle = part.gameObject().GetComponent<CircleCollider>()) {
            p.circle = true;
            p.radius = circle->radius();
            p.friction = circle->material().friction;
        }
        if (HingeJoint* joint = part.connectedJoint.Get()) {
            for (size_t i = 0; i < bodies.size(); ++i)
                if (bodies[i] == joint->connectedBody()) p.parent = static_cast<int>(i);
            // Taken to world space because b2RevoluteJointDef::Initialize expects a world point.
            p.anchor = part.transform().TransformPoint(joint->anchor());
            p.limits = joint->limits();
        }
        parts.push_back(p);
    }
    return parts;
}

void StepBare(benchmark::State& state) {
    // Built once and then just read; each iteration below makes a fresh b2World from the same
    // parts.
    Crowd c = BuildCrowd();
    std::vector<std::vector<BarePart>> creatures;
    for (HumanoidBehaviour* h : c.creatures) creatures.push_back(ReadCreature(*h));
    for (auto _ : state) {
        b2World world(b2Vec2(0, -9.81f));
        // Our balancing parts never sleep; the bare ragdolls, collapsed, would.
        world.SetAllowSleeping(false);
        b2BodyDef groundDef;
        groundDef.position.Set(0, -0.5f);
        b2PolygonShape groundShape;
        // SetAsBox takes half sizes, so this matches the 400 by 1 ground of the scene.
        groundShape.SetAsBox(200, 0.5f);
        world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
        // Box2D never collides fixtures that share a negative group, and zero means no group.
        // Decrementing before use gives the first creature -1 and the hundredth -100, so different
        // creatures can still touch each other.
        int16 group = 0;
        for (const auto& parts : creatures) {
            --group;  // a creature's parts never touch each other
            std::vector<b2Body*> bodies;
            for (const BarePart& p : parts) {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.position.Set(p.position.x, p.position.y);
                b2Body* b = world.CreateBody(&def);
                b2FixtureDef fixture;
                b2PolygonShape box;
                b2CircleShape circle;
                if (p.circle) {
                    circle.m_radius = p.radius;
                    fixture.shape = &circle;
                } else {
                    box.SetAsBox(p.size.x * 0.5f, p.size.y * 0.5f);
                    // Replaces Box2D's default polygon skin with the collider's edge radius.
                    box.m_radius = p.radius;
                    fixture.shape = &box;
                }
                fixture.density = 1;
                fixture.friction = p.friction;
                fixture.filter.groupIndex = group;
                b->CreateFixture(&fixture);
                // Replaces the mass that CreateFixture worked out from the density of 1, so it has
                // to follow that call. With the centre at the origin, the inertia needs no shift.
                b2MassData mass{p.mass, b2Vec2(0, 0), p.inertia};
                b->SetMassData(&mass);
                bodies.push_back(b);
            }
            // A separate loop, because a part's parent may come later in the list and its body
            // must exist first. Initialize takes the present pose as the joint's zero angle.
            for (size_t i = 0; i < parts.size(); ++i) {
                const BarePart& p = parts[i];
                if (p.parent < 0) continue;
                b2RevoluteJointDef joint;
                joint.Initialize(bodies[i], bodies[static_cast<size_t>(p.parent)],
                                 b2Vec2(p.anchor.x, p.anchor.y));
                joint.enableLimit = true;
                // Box2D needs the lower limit to be no greater than the upper, so the pair is
                // sorted as well as turned from degrees into radians: a min of 45 and a max of -90
                // become about -1.571 and 0.785.
                joint.lowerAngle = std::min(p.limits.min, p.limits.max) * b2_pi / 180;
                joint.upperAngle = std::max(p.limits.min, p.limits.max) * b2_pi / 180;
                world.CreateJoint(&joint);
            }
        }
        // Settling and timing use the same 8 velocity and 3 position iterations, and the settling
        // steps stay outside the clock.
        for (int i = 0; i < kSettleSteps; ++i) world.Step(kStep, 8, 3);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) world.Step(kStep, 8, 3);
        results.bare = std::min(results.bare, Nanoseconds(start) / kSteps);
    }
}

// The initialiser of this constant registers both benchmarks before main runs. The fixed iteration
// count stops the library from choosing its own number of these long runs.
const bool registered = [] {
    benchmark::RegisterBenchmark("HumanoidStepOurs", StepOurs)
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HumanoidStepBare", StepBare)
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace qb
