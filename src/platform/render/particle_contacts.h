// ParticleContacts: which colliders the live particles of the scene's colliding emitters
// (collision.enabled) touch, found after the physics step and handed out once every test of
// that step is done:
//  - to the emitter's own collision.onParticleCollision, and
//  - to every component of the touched object that overrides Component::OnParticleCollision.
//    The touched object is the collider's own object when one of its components listens,
//    otherwise the object of the collider's body.
// Game code reads the emitter's tag() ("Fire", "Extinguisher", ...) to decide what a touch means.
// An emitter with collision.settleSeconds also has every particle inside a collider of no moving
// body settled (ParticleSystem::SettleParticle), each test, whoever listens.
//
// Cost: each emitter is tested every kStride physics steps, staggered by object number so the
// work spreads over the steps; one box query over the emitter's particles finds the few
// colliders near them, and only those whose object listens (or any, when the emitter listens)
// are tested particle by particle. Triggers are not touched.
//
// Invariants:
// - Per test, an emitter reaches each object at most once, however many of its particles or
//   colliders touch it: with the oldest touching particle, through the first collider the
//   physics overlap query lists; and never the object the emitter sits on or inside.
// - Order: emitters in the order they were enabled, then the touched objects in the overlap
//   query's order (nearest collider centre first, ties by object number).
// - Reactions run after every test of the step, so they may light, put out, disable or destroy
//   freely.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace qb {

class Collider;
class GameObject;
class ParticleSystem;

class ParticleContacts : public SceneSystem {
  public:
    static constexpr int kStride = 3;  // physics steps between two tests of one emitter

    // Made by the first enabled particle system; the physics world comes first, so that the
    // tests see the poses of the step that just ran.
    explicit ParticleContacts(Scene& scene);

    // Enabled particle systems join and leave themselves.
    void Add(ParticleSystem& system) { systems_.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(systems_, &system); }
    // Borrowed for the calling function: a system that is disabled leaves the list.
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

    // Tests the emitters due this step, then hands the contacts out.
    void AfterStep(float dt) override;
    // Tests every emitter now, then hands the contacts out (tests and benchmarks).
    void TestAll();

    int contactsLastStep() const { return contactsLastStep_; }

  private:
    struct Contact {
        Ref<ParticleSystem> emitter;
        Ref<GameObject> hit;
        Ref<Collider> collider;
        size_t particleIndex = 0;
        Vec2 point;
        bool listens = false;  // a component of `hit` overrides the hook
    };
    void Run(bool all);
    void Test(ParticleSystem& emitter);
    // Settles the emitter's particles that lie inside one of `near` that never moves.
    void Settle(ParticleSystem& emitter, const std::vector<Collider*>& near);
    void Deliver(const Contact& contact, ParticleSystem& emitter, GameObject& hit);

    Scene& scene_;
    // The scene's step count as of the last AfterStep (counted here, so that a benchmark
    // calling AfterStep alone still walks through the staggered thirds).
    uint64_t step_ = 0;
    int contactsLastStep_ = 0;
    std::vector<ParticleSystem*> systems_;
    std::vector<Vec2> positions_;
    std::vector<Ref<ParticleSystem>> due_;
    std::vector<Contact> contacts_;
};

}  // namespace qb
