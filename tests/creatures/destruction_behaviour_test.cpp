// DestructionBehaviour: breaking by contact impulse and by damage, debris and burnt debris, the
// juice or dust effect and its goreless variant, immortal parts, deactivation.
#include "creatures/destruction_behaviour.h"

#include <gtest/gtest.h>

#include "creature_fixture.h"
#include "creatures/fire_damage.h"
#include "platform/core/templates.h"
#include "platform/render/particle_system.h"
#include "world/debris_pack_behaviour.h"

namespace qb::test {
namespace {

int CountNamed(const Scene& scene, const std::string& name) {
    int count = 0;
    for (auto& object : scene.objects())
        if (object->name == name && object->number() > 0) ++count;
    return count;
}

// Each template gives its object a name of its own, so a test can tell by Find which variant was
// spawned. Every BreakWorld registers the same four names again.
void RegisterTestEffects() {
    Templates::Register("test/debris", [](Scene& scene) -> GameObject& {
        GameObject& pack = scene.CreateObject("Debris");
        auto& behaviour = pack.AddComponent<DebrisPackBehaviour>();
        // Three pieces is the count the impulse test expects. Each is both a child of the pack and
        // an entry in its debris list, which the speed test walks.
        for (int i = 0; i < 3; ++i) {
            GameObject& piece = scene.CreateObject("Piece", &pack.transform());
            behaviour.debris.emplace_back(&piece.AddComponent<Rigidbody>());
        }
        return pack;
    });
    Templates::Register("test/burnt debris", [](Scene& scene) -> GameObject& {
        return scene.CreateObject("Burnt Debris");
    });
    Templates::Register("test/juice", [](Scene& scene) -> GameObject& {
        GameObject& juice = scene.CreateObject("Juice");
        juice.AddComponent<ParticleSystem>();
        GameObject& drops = scene.CreateObject("Drops", &juice.transform());
        // The two colours differ in alpha alone, so the recolouring test can see that the 0.5
        // outlives the change of colour.
        drops.AddComponent<ParticleSystem>().main.startColor =
            ParticleStartColor::Between({1, 1, 1, 1}, {1, 1, 1, 0.5f});
        return juice;
    });
    Templates::Register("test/dust",
                        [](Scene& scene) -> GameObject& { return scene.CreateObject("Dust"); });
}

struct BreakWorld : CreatureFixture {
    BreakWorld() { RegisterTestEffects(); }
    DestructionBehaviour& AddVase(bool flammable = false) {
        GameObject* vase = nullptr;
        {
            // The inner block closes the build scope before the frame below is run.
            Scene::BuildScope build(scene);
            vase = &scene.CreateObject("Vase");
            vase->transform().SetPosition({1, 2});
            // The sideways speed that the debris is later expected to inherit.
            vase->AddComponent<Rigidbody>().SetVelocity({5, 0});
            vase->AddComponent<BoxCollider>();
            vase->AddComponent<PhysicalBehaviour>();
            // Needed by the burnt debris cases, which set the health of this component through the
            // vase's fireDamage.
            if (flammable) vase->AddComponent<FireDamage>().firePrefab.clear();
            auto& destruction = vase->AddComponent<DestructionBehaviour>();
            // The collision cases of 49.9 and 50 lie on either side of this threshold.
            destruction.strength = 50;
            destruction.debrisPrefab = "test/debris";
            destruction.burnedDebrisPrefab = "test/burnt debris";
            destruction.destructionParticle = "test/juice";
            destruction.gorelessDestructionParticle = "test/dust";
        }
        Frames(0.02f);  // the first frame copies the Gore setting
        return *vase->GetComponent<DestructionBehaviour>();
    }
    // Two contacts, the weaker one first. For 49.9 they carry 24.95 and 49.9: together 74.85, more
    // than the strength of 50, yet the vase must hold, so impulses are not added up. For 50 the
    // first contact has just 25 and the vase must break, so looking at the first one is not enough
    // either.
    static Collision Hit(float impulse) {
        Collision c;
        c.contacts = {{{0, 0}, {0, 1}, impulse * 0.5f, 0}, {{0, 0}, {0, 1}, impulse, 0}};
        return c;
    }
};

TEST(DestructionBehaviour, BreaksOnAContactImpulseFromItsStrengthOnly) {
    struct Case {
        float impulse;
        bool breaks;
    };
    // The threshold itself breaks the vase: 50 against a strength of 50 is enough, 49.9 is not.
    for (Case c : {Case{49.9f, false}, Case{50, true}, Case{400, true}}) {
        BreakWorld w;
        DestructionBehaviour& vase = w.AddVase();
        // Outlives the vase: after the frame below the plain reference may dangle, while this one
        // turns null.
        Ref<GameObject> object = &vase.gameObject();
        int raised = 0;
        vase.onDestruct.AddListener([&] { ++raised; });
        vase.OnCollisionEnter(BreakWorld::Hit(c.impulse));
        // Read before the next frame, while a broken vase still exists.
        EXPECT_EQ(vase.isDestructed, c.breaks) << c.impulse;
        w.Frames(0.02f);
        // Exactly one call for a break, however far the impulse exceeds the strength, and none for
        // a vase that holds.
        EXPECT_EQ(raised, c.breaks ? 1 : 0) << c.impulse;
        EXPECT_EQ(object.Get() == nullptr, c.breaks) << "destroyed at " << c.impulse;
        EXPECT_EQ(CountNamed(w.scene, "Piece"), c.breaks ? 3 : 0) << c.impulse;
    }
}

TEST(DestructionBehaviour, CollisionsDoNotBreakWhatIsUnbreakableOrShockproof) {
    BreakWorld w;
    DestructionBehaviour& vase = w.AddVase();
    vase.SetUnbreakable();
    // All three ways of breaking are tried, and even the direct Destruct has to respect the
    // setting.
    vase.OnCollisionEnter(BreakWorld::Hit(1000));
    vase.Damage(1000, false);
    vase.Destruct();
    EXPECT_FALSE(vase.isDestructed);
    vase.SetUnbreakable();
    vase.damageByCollsiion = false;
    vase.OnCollisionEnter(BreakWorld::Hit(1000));
    EXPECT_FALSE(vase.isDestructed);
}

TEST(DestructionBehaviour, DebrisTakesTheBreakingObjectsPlaceAndSpeed) {
    BreakWorld w;
    DestructionBehaviour& vase = w.AddVase();
    vase.transform().SetLocalScale({2, 2, 1});
    // Copied before the break, to compare with the place of the debris.
    const Vec2 at = vase.transform().position();
    vase.Destruct();
    // Found without running a frame, so Destruct itself has to spawn the debris.
    GameObject* debris = w.scene.Find("Debris");
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->transform().position(), at);
    EXPECT_EQ(debris->transform().localScale().x, 2);
    auto* pack = debris->GetComponent<DebrisPackBehaviour>();
    ASSERT_NE(pack, nullptr);
    // Each piece gets the vase's 5 along x divided by the pack's own divider. The y speed is left
    // out, as gravity may have changed it during the frame in AddVase.
    for (auto& piece : pack->debris)
        EXPECT_NEAR(piece->velocity().x, 5 / pack->velocityDivider, 1e-4f);
}

TEST(DestructionBehaviour, BurntDebrisOnceTheFireAteEnough) {
    struct Case {
        int fireHealth;
        const char* debris;
    };
    // The switch lies at 70, inclusive: a fire health of 71 still gives plain debris, 70 gives the
    // burnt kind.
    for (Case c : {Case{100, "Debris"}, Case{71, "Debris"}, Case{70, "Burnt Debris"}}) {
        BreakWorld w;
        DestructionBehaviour& vase = w.AddVase(true);
        vase.fireDamage->health = c.fireHealth;
        vase.Destruct();
        EXPECT_NE(w.scene.Find(c.debris), nullptr) << c.fireHealth;
    }
}

TEST(DestructionBehaviour, DamageBreaksAtZeroAndDelayedDamageWaits) {
    BreakWorld w;
    DestructionBehaviour& vase = w.AddVase();
    // The vase starts with 100: the first 60 leaves 40, the second takes it past zero and breaks
    // it at once, without a frame in between.
    vase.Damage(60, false);
    EXPECT_FALSE(vase.isDestructed);
    EXPECT_FLOAT_EQ(vase.destructionHealth, 40);
    vase.Damage(60, false);
    EXPECT_TRUE(vase.isDestructed);

    DestructionBehaviour& late = w.AddVase();
    Ref<GameObject> lateObject = &late.gameObject();
    // With true as the second argument the damage waits for this delay. The checks fall at about
    // 0.4 and 0.6 seconds, on either side of 0.5.
    late.damageDelay = 0.5f;
    late.Damage(100, true);
    w.Frames(0.4f);
    EXPECT_FALSE(late.isDestructed);
    w.Frames(0.2f);
    // Asked through the Ref, because the late reference is no longer valid once the object is
    // destroyed.
    EXPECT_FALSE(lateObject);  // broken and gone
}

TEST(DestructionBehaviour, JuiceWithGoreAndDustWithout) {
    {
        BreakWorld w;
        DestructionBehaviour& vase = w.AddVase();
        // The first flag recolours the effect's own particles, the second those of its child,
        // Drops.
        vase.isChangableParticleColor = true;
        vase.isChangeChildParticleColor = true;
        vase.changedParticleColor = {0.8f, 0.2f, 0.1f, 1};
        vase.Destruct();
        GameObject* juice = w.scene.Find("Juice");
        ASSERT_NE(juice, nullptr);
        EXPECT_EQ(w.scene.Find("Dust"), nullptr);
        EXPECT_EQ(juice->GetComponent<ParticleSystem>()->main.startColor.colorA,
                  vase.changedParticleColor);
        const ParticleStartColor& drops =
            w.scene.Find("Drops")->GetComponent<ParticleSystem>()->main.startColor;
        EXPECT_EQ(drops.colorA, vase.changedParticleColor);
        // The second colour of the child is a darker shade, 0.7 of the new one: red 0.8 becomes
        // 0.56.
        EXPECT_NEAR(drops.colorB.r, 0.8f * 0.7f, 1e-6f);
        EXPECT_EQ(drops.colorB.a, 0.5f);  // the template's own alpha
    }
    {
        BreakWorld w;
        // Must be off before AddVase, whose frame takes the copy. Turning it back on afterwards
        // also keeps this shared setting from leaking into later tests.
        Settings::isGoreEnabled = false;
        DestructionBehaviour& vase = w.AddVase();
        Settings::isGoreEnabled = true;  // read on the first frame: later changes do not count
        vase.Destruct();
        EXPECT_NE(w.scene.Find("Dust"), nullptr);
        EXPECT_EQ(w.scene.Find("Juice"), nullptr);
    }
}

TEST(DestructionBehaviour, BreakingKillsTheLivingPartAndAnImmortalOneNeverBreaks) {
    BreakWorld w;
    LivingBehaviour& part = w.AddPart("Melon");
    auto& destruction = part.gameObject().AddComponent<DestructionBehaviour>();
    // Immortality of the living part shields the whole object, both from a direct Destruct and
    // from damage of five times the vase's starting health.
    part.isImmortal = true;
    destruction.Destruct();
    destruction.Damage(500, false);
    EXPECT_FALSE(destruction.isDestructed);
    part.isImmortal = false;
    // Keeps the object in the scene after the break, so that part and destruction can still be
    // read below.
    destruction.deactivateOnDestroy = true;
    destruction.Destruct();
    EXPECT_TRUE(destruction.isDestructed);
    EXPECT_TRUE(part.isDead);
    EXPECT_FALSE(part.gameObject().activeSelf());  // kept, inactive
    EXPECT_GT(part.gameObject().number(), 0);
}

}  // namespace
}  // namespace qb::test
