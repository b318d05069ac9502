// ParticleContacts: which colliders the live particles of colliding emitters touch, found once
// every few physics steps and handed to the FireDamage of the object touched (fire particles
// light it, extinguisher particles put it out) and to the emitter's own collision hook.
//
// Cost: each emitter is tested every kStride steps, staggered by object number so the work
// spreads over the steps; one box query over the emitter's particles finds the few colliders
// near them, and only those are tested particle by particle, boxes and circles by their own
// geometry rather than one physics query per particle. Triggers are not touched.
//
// Invariants:
// - An emitter reaches each object at most once per test, however many particles touch it,
//   and never the object it sits on.
// - Reactions run after every test of the step, so they may light, put out or destroy freely.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace qb {

class Collider;
class FireDamage;
class GameObject;
class ParticleSystem;

class ParticleContacts : public SceneSystem {
  public:
    static constexpr int kStride = 3;  // physics steps between two tests of one emitter

    explicit ParticleContacts(Scene& scene) : scene_(scene) {}

    // Tests the emitters due this step, then reacts.
    void AfterStep(float dt) override;
    // Tests every emitter now, then reacts (tests and benchmarks).
    void TestAll();

    int contactsLastStep() const { return contactsLastStep_; }

  private:
    struct Contact {
        Ref<ParticleSystem> emitter;
        Ref<GameObject> hit;
        Ref<FireDamage> fire;
        size_t particleIndex = 0;
    };
    void Run(bool all);
    void Test(ParticleSystem& emitter);

    Scene& scene_;
    uint64_t step_ = 0;
    int contactsLastStep_ = 0;
    std::vector<Vec2> positions_;
    std::vector<Ref<ParticleSystem>> due_;
    std::vector<Contact> contacts_;
};

}  // namespace qb
