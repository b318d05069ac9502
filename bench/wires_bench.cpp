// Cables. A hanging structure of 100 columns of six crates, each column welded together (500
// welds) and hung from the world by two ropes at its top corners (200 ropes), made by the cable
// components as the wire tool makes them, is stepped for 10 s against a bare Box2D copy of the
// same bodies and joints, paired step by step (sleeping off on both sides, so the structure
// keeps swinging and every step does the full work). Then one pulse goes from one switch through
// 1,000 signal cables to 1,000 targets. It prints
//   "wires step ratio ours/bare: R (ours X ms, bare Y ms)"   target R 1.15 or less
//   "wires pulse through 1000 cables: T ms"                  target 1 ms or less
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bare_world_copy.h"
#include "bench_sandbox.h"
#include "machines/cable_kinds.h"
#include "machines/signal_api.h"
#include "machines/wire_behaviour.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"
#include "platform/physics/rigidbody.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

constexpr int kColumns = 100;
constexpr int kRows = 6;     // five welds per column
constexpr int kSteps = 500;  // 10 s
constexpr int kPulseTargets = 1000;

struct Results {
    PairedSteps paired;
    double pulseMs = 0;
    ~Results() {
        if (paired.steps)
            std::printf("wires step ratio ours/bare: %.2f (ours %.3f ms, bare %.3f ms)\n",
                        paired.ratio(), paired.oursMs(), paired.bareMs());
        if (pulseMs > 0)
            std::printf("wires pulse through %d cables: %.3f ms\n", kPulseTargets, pulseMs);
    }
};
Results results;

void EnsureCables() {
    if (!Templates::Has(CableTemplateName(0)))
        RegisterCableTemplates([](int) { return CableLook{}; });
}

PhysicalBehaviour& Box(Scene& scene, Vec2 at) {
    Scene::BuildScope build(scene);
    GameObject& box = scene.CreateObject("Crate");
    box.transform().SetPosition(at);
    box.transform().SetLocalScale({0.5f, 0.5f, 1});
    box.AddComponent<Rigidbody>();
    box.AddComponent<BoxCollider>();
    return box.AddComponent<PhysicalBehaviour>();
}

// A cable of `kind` from `a` at `from` to `b` at `to` (no b: tied to the world there).
WireBehaviour& Cable(Scene& scene, CableKind kind, PhysicalBehaviour& a, Vec2 from,
                     PhysicalBehaviour* b, Vec2 to) {
    GameObject* object = scene.Instantiate(CableTemplateName(static_cast<int>(kind)));
    auto& wire = *object->GetComponent<WireBehaviour>();
    wire.firstConnectionBehaviour = a;
    a.connectedWires.emplace_back(wire);
    wire.firstPoint = CreateEndMarker(scene, from, &a.transform());
    wire.secondPoint = CreateEndMarker(scene, to, b ? &b->transform() : nullptr);
    wire.Connect();
    return wire;
}

void WiresStepPaired(benchmark::State& state) {
    EnsureCables();
    for (auto _ : state) {
        BenchSandbox s = BuildBenchSandbox("wires-bench", 400);
        Scene& scene = *s.scene;
        scene.System<PhysicsWorld>().state().world().SetAllowSleeping(false);
        for (int c = 0; c < kColumns; ++c) {
            const float x = (static_cast<float>(c) - kColumns * 0.5f) * 1.5f;
            const float top = 8;
            std::vector<PhysicalBehaviour*> column;
            for (int r = 0; r < kRows; ++r) column.push_back(&Box(scene, {x, top - 0.5f * r}));
            for (int r = 0; r + 1 < kRows; ++r)
                Cable(scene, CableKind::Weld, *column[r], {x, top - 0.5f * r - 0.25f},
                      column[r + 1], {x, top - 0.5f * r - 0.25f});
            for (float side : {-0.25f, 0.25f})
                Cable(scene, CableKind::Rope, *column[0], {x + side, top + 0.25f}, nullptr,
                      {x + side * 2, top + 1.5f});
        }
        scene.Frame(0.02f);  // the joints are built
        BareWorld bare = CopyWorld(scene);
        for (int i = 0; i < kSteps; ++i) results.paired.Step(scene, bare);
    }
    state.counters["ratio"] = results.paired.ratio();
}

void WiresPulse(benchmark::State& state) {
    EnsureCables();
    BenchSandbox s = BuildBenchSandbox("pulse-bench", 400);
    Scene& scene = *s.scene;
    PhysicalBehaviour& source = Box(scene, {0, 20});
    source.rb->SetBodyType(BodyType::Static);
    int activations = 0;
    for (int i = 0; i < kPulseTargets; ++i) {
        PhysicalBehaviour& target = Box(scene, {static_cast<float>(i % 50), 1.0f + i / 50});
        target.rb->SetBodyType(BodyType::Static);
        Scene::BuildScope build(scene);
        target.gameObject().AddComponent<Interactable>().onInteract.AddListener(
            [&activations] { ++activations; });
        Cable(scene, CableKind::SignalRope, source, {0, 20}, &target,
              target.transform().position());
    }
    scene.Frame(0.02f);
    double totalNs = 0;
    int pulses = 0;
    for (auto _ : state) {
        totalNs += Timed([&] { SignalAPI::CreateSignal(source); });
        ++pulses;
    }
    results.pulseMs = totalNs / pulses / 1e6;
    state.counters["pulse_ms"] = results.pulseMs;
    state.counters["activations"] = activations;
}

BENCHMARK(WiresStepPaired)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WiresPulse)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
