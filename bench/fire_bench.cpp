// Fire benchmark: a burning pile of 200 planks (the catalogue's Plank, 10 across and 20 high,
// every one alight with its flame, smoke and embers). Measured per physics step: the fire
// components' own work, that is every FireDamage's step, every BurnableBehaviour's dissolve
// and the particle contacts that find what the flames touch (target: at most 1 ms), and, for
// scale, the particle contacts testing every emitter at once.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/items/fire_catalogue.h"
#include "content/items/starter_catalogue.h"
#include "creatures/burnable_behaviour.h"
#include "creatures/fire_damage.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_contacts.h"

namespace qb {
namespace {

constexpr int kColumns = 10;
constexpr int kRows = 20;

struct BurningPile {
    Scene scene{"bench", 1};
    std::vector<FireDamage*> fires;
    std::vector<BurnableBehaviour*> burnables;

    BurningPile() {
        RegisterStarterCatalogue();
        RegisterFireCatalogue();
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 at{static_cast<float>(column) * 2.05f,
                              0.125f + 0.25f * static_cast<float>(row)};
                GameObject* plank = scene.Instantiate("Plank", at, 0);
                // A still pile: the benchmark is about fire, not stacking.
                plank->GetComponent<Rigidbody>()->SetBodyType(BodyType::Static);
                fires.push_back(plank->GetComponent<FireDamage>());
                burnables.push_back(plank->GetComponent<BurnableBehaviour>());
            }
        }
        for (FireDamage* fire : fires) fire->StartBurning();
        // A second of burning: every flame has its particles out.
        for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60);
    }
};

void BM_BurningPileFireComponentsPerStep(benchmark::State& state) {
    BurningPile pile;
    auto& contacts = pile.scene.System<ParticleContacts>();
    int burning = 0;
    for (FireDamage* fire : pile.fires) burning += fire->isBurning ? 1 : 0;
    for (auto _ : state) {
        for (FireDamage* fire : pile.fires) fire->FixedUpdate();
        for (BurnableBehaviour* burnable : pile.burnables) burnable->Update();
        contacts.AfterStep(0.02f);
        benchmark::DoNotOptimize(contacts.contactsLastStep());
    }
    state.counters["burning"] = burning;
}
BENCHMARK(BM_BurningPileFireComponentsPerStep)->Unit(benchmark::kMicrosecond);

void BM_BurningPileParticleContactsAllEmitters(benchmark::State& state) {
    BurningPile pile;
    auto& contacts = pile.scene.System<ParticleContacts>();
    for (auto _ : state) {
        contacts.TestAll();
        benchmark::DoNotOptimize(contacts.contactsLastStep());
    }
    state.counters["contacts"] = contacts.contactsLastStep();
}
BENCHMARK(BM_BurningPileParticleContactsAllEmitters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
