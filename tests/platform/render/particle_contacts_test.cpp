// Particle contacts: which object hears a particle touch, how often, in which order, and what
// is never touched.
#include "platform/render/particle_contacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"

namespace qb::test {
namespace {

// Every touch heard anywhere, as "hearer<-emitter#particle@collider" or, from an emitter's own
// callback, "emitter>hit#particle".
using Log = std::vector<std::string>;

class ParticleListener : public Component {
    QB_COMPONENT(ParticleListener)
  public:
    Log* log = nullptr;
    void OnParticleCollision(const ParticleCollision& c) override {
        log->push_back(gameObject().name + "<-" + c.emitter->gameObject().name + "#" +
                       std::to_string(c.particleIndex) + "@" + c.collider->gameObject().name);
    }
};

struct ParticleWorld {
    Scene scene;
    Log log;

    // A unit box at `at`, under `parent` when given; `listens` adds a listener to it.
    GameObject& Box(const std::string& name, Vec2 at, bool listens, GameObject* parent = nullptr) {
        GameObject& box = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
        box.transform().SetPosition(at);
        box.AddComponent<BoxCollider>().SetSize({1, 1});
        if (listens) Listen(box);
        return box;
    }
    void Listen(GameObject& object) { object.AddComponent<ParticleListener>().log = &log; }
    // A still emitter holding one particle at each world point, oldest first.
    ParticleSystem& Emitter(const std::string& name, const std::vector<Vec2>& points,
                            GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
        auto& ps = object.AddComponent<ParticleSystem>();
        ps.collision.enabled = true;
        ps.main.playOnAwake = false;
        ps.main.startSpeed = 0;
        ps.main.startLifetime = 100;
        ps.main.simulationSpace = SimulationSpace::World;
        ps.shape.enabled = false;
        ps.emission.enabled = false;
        ps.Play();
        ps.Emit(static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) ps.particles()[i].position = points[i];
        return ps;
    }
    ParticleContacts& contacts() { return scene.System<ParticleContacts>(); }
};

TEST(ParticleContacts, EachTouchedObjectHearsOnceWithTheOldestParticleInQueryOrder) {
    ParticleWorld w;
    w.Box("near", {0, 0}, true);
    w.Box("far", {3, 0}, true);
    // A body with two colliders on children that do not listen: the body hears, once.
    GameObject& body = w.scene.CreateObject("body");
    body.AddComponent<Rigidbody>().SetBodyType(BodyType::Static);
    w.Listen(body);
    w.Box("limb", {6, 0}, false, &body);
    w.Box("hand", {6.8f, 0}, false, &body);
    ParticleSystem& emitter =
        w.Emitter("spray", {{3.1f, 0}, {0.2f, 0}, {-0.2f, 0}, {6, 0}, {6.6f, 0}, {20, 0}});
    emitter.collision.onParticleCollision = [&](ParticleSystem& e, size_t i, GameObject& hit) {
        w.log.push_back(e.gameObject().name + ">" + hit.name + "#" + std::to_string(i));
    };

    // The query is centred on the particles' box (x 9.9): the hand is nearest, then the limb
    // (whose body was reached already), far, near. The emitter's own callback comes first.
    const Log once{"spray>body#4",     "body<-spray#4@hand", "spray>far#0",
                   "far<-spray#0@far", "spray>near#1",       "near<-spray#1@near"};
    w.contacts().TestAll();
    EXPECT_EQ(w.log, once);
    EXPECT_EQ(w.contacts().contactsLastStep(), 3);
    // Nothing carries over between tests: the next one says the same.
    w.log.clear();
    w.contacts().TestAll();
    EXPECT_EQ(w.log, once);
}

TEST(ParticleContacts, TheColliderObjectHearsWhenItListensElseItsBody) {
    struct Case {
        bool colliderListens, bodyListens;
        Log heard;
    };
    const Case cases[] = {
        {true, true, {"part<-drop#0@part"}},
        {true, false, {"part<-drop#0@part"}},
        {false, true, {"body<-drop#0@part"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        ParticleWorld w;
        GameObject& body = w.scene.CreateObject("body");
        body.AddComponent<Rigidbody>().SetBodyType(BodyType::Static);
        if (c.bodyListens) w.Listen(body);
        w.Box("part", {0, 0}, c.colliderListens, &body);
        w.Emitter("drop", {{0, 0}});
        w.contacts().TestAll();
        EXPECT_EQ(w.log, c.heard) << c.colliderListens << c.bodyListens;
        // Where nothing listens and the emitter has no callback, no contact is even made.
        EXPECT_EQ(w.contacts().contactsLastStep(), c.heard.empty() ? 0 : 1);
    }
}

TEST(ParticleContacts, NeverTheEmittersOwnObjectTriggersOrLayersOutsideTheMask) {
    ParticleWorld w;
    GameObject& torch = w.Box("torch", {0, 0}, true);
    w.Box("sensor", {2, 0}, true).GetComponent<BoxCollider>()->SetTrigger(true);
    w.Box("masked", {4, 0}, true).layer = 5;
    w.Box("plank", {6, 0}, true);
    ParticleSystem& flame = w.Emitter("flame", {{0, 0}, {2, 0}, {4, 0}, {6, 0}}, &torch);
    flame.collision.layerMask = ~(1u << 5);
    w.contacts().TestAll();
    EXPECT_EQ(w.log, (Log{"plank<-flame#3@plank"}));
}

TEST(ParticleContacts, EachEmitterIsTestedOnceEveryStrideSteps) {
    ParticleWorld w;
    w.Box("plank", {0, 0}, true);
    for (const char* name : {"a", "b", "c", "d"}) w.Emitter(name, {{0, 0}});
    constexpr int kRounds = 5, kSteps = kRounds * ParticleContacts::kStride;
    for (int i = 0; i < kSteps; ++i) w.scene.Frame(0.02f);
    ASSERT_EQ(w.scene.time().stepCount(), static_cast<uint64_t>(kSteps));
    for (const char* name : {"a", "b", "c", "d"}) {
        const std::string heard = std::string("plank<-") + name + "#0@plank";
        EXPECT_EQ(std::count(w.log.begin(), w.log.end(), heard), kRounds) << name;
    }
}

}  // namespace
}  // namespace qb::test
