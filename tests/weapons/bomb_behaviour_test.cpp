// The bomb: its countdown and display, detonation by contact, and what a blast does to what it
// reaches: damage by distance, the near-explosive push, chain reactions and penetration.
#include "weapons/bomb_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/late_bound.h"
#include "platform/harness/scenario_actions.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/text_renderer.h"
#include "weapon_fixture.h"
#include "weapons/bomb_scenario_fields.h"

namespace qb::test {
namespace {

// Builds a bomb at a known place with walls, parts or a display around it, sets it off and
// compares the outcome with exact numbers. Blasts start in three ways: a direct call to Explosive,
// the fuse or countdown that Interact starts, and a contact handed to OnCollisionEnter. Damage is
// read straight after Explosive returns, while speeds and the bomb's own removal are read after at
// least one step. A bomb that goes off is destroyed, so tests that outlive one hold a Ref and ask
// whether it is empty. The defaults give no push and a fixed damage of 6.
struct BombOptions {
    Vec2 at{0, 0};
    float radius = 40;
    float force = 0;
    std::array<int, 2> damage = {6, 6};
    bool chainReaction = false;
};

struct BombFixture : WeaponFixture {
    // The range's gun is moved well out of the blasts.
    BombFixture() { gun->transform().SetPosition({0, -500}); }

    // A static bomb with a small round collider; wounds of one size, no criticals.
    BombBehaviour& AddBomb(const BombOptions& o = {}) {
        Scene::BuildScope build(scene);
        GameObject& object = scene.CreateObject("Bomb");
        object.transform().SetPosition(o.at);
        object.AddComponent<Rigidbody>().SetBodyType(BodyType::Static);
        object.AddComponent<CircleCollider>().SetRadius(0.1f);
        object.AddComponent<PhysicalBehaviour>();
        auto& bomb = object.AddComponent<BombBehaviour>();
        bomb.explosionRadius = o.radius;
        bomb.explosionForce = o.force;
        bomb.damage = o.damage;
        bomb.woundRadius = {{2, 2}};
        bomb.criticalChance = {};
        bomb.chainReaction = o.chainReaction;
        return bomb;
    }
    // A creature part far from harm's limits, so each loss of health reads in full.
    LivingBehaviour& AddSturdyPart(Vec2 at, bool dynamic = false) {
        // The 1000 set here and the 1000 in Lost have to change together, because Lost measures
        // against that number and not against maxHealth.
        LivingBehaviour& part = AddPart("Part", {.position = at, .dynamic = dynamic});
        part.maxHealth = part.health = 1000;
        return part;
    }
    // Valid only for parts made by AddSturdyPart. Near 1000 a float steps by about 0.00006, so the
    // tests' tolerance of 0.001 leaves room for the rounding in this subtraction.
    static float Lost(const LivingBehaviour& part) { return 1000 - part.health; }
};

// The expected factor is 3 divided by the distance: 3 / 0.5 = 6 gives 36 damage, 3 / 1.5 = 2 gives
// 12, and 3 / 30 = 0.1 gives 0.6. The farthest part still lies inside the default blast radius of
// 40.
TEST(BombBehaviourTest, DamageFallsWithDistanceAndStaysFiniteAtTheCentre) {
    struct Case {
        float distance, factor;
    };
    // Base damage at 3 units; six times it at 0.5; a tenth at 30.
    for (const Case c : {Case{3, 1}, Case{0.5f, 6}, Case{30, 0.1f}, Case{1.5f, 2}}) {
        SCOPED_TRACE(c.distance);
        BombFixture f;
        LivingBehaviour& part = f.AddSturdyPart({c.distance, 0});
        f.AddBomb().Explosive();
        EXPECT_NEAR(BombFixture::Lost(part), 6 * c.factor, 1e-3f);
    }
    // A bare 3 / distance would divide by zero here. The result has to stay finite, yet still
    // exceed the 36 that a distance of 0.5 gives, so closer never hurts less.
    EXPECT_TRUE(std::isfinite(BombBehaviour::ScaleDamage(6, 0)));
    EXPECT_GT(BombBehaviour::ScaleDamage(6, 0), BombBehaviour::ScaleDamage(6, 0.5f));
}

// Both parts sit 0.8 from the bomb on opposite sides, so distance cannot explain a difference
// between them. Gravity is off and both bodies are dynamic, which leaves the blast as the source
// of their speed along x.
TEST(BombBehaviourTest, NearExplosiveMultiplierTriplesThePushNotTheDamage) {
    BombFixture f;
    f.scene.System<PhysicsWorld>().SetGravity({0, 0});
    LivingBehaviour& plain = f.AddSturdyPart({-0.8f, 0}, true);
    LivingBehaviour& sensitive = f.AddSturdyPart({0.8f, 0}, true);
    sensitive.gameObject().GetComponent<PhysicalBehaviour>()->nearExplosiveMultiplier = 3;
    f.AddBomb({.force = 200}).Explosive();
    f.Step();

    const float plainSpeed = plain.gameObject().GetComponent<Rigidbody>()->velocity().x;
    const float sensitiveSpeed = sensitive.gameObject().GetComponent<Rigidbody>()->velocity().x;
    EXPECT_LT(plainSpeed, 0) << "pushed away from the bomb";
    // The plain part moves towards negative x, so the minus sign turns its speed into the positive
    // one expected on the other side, three times as large.
    EXPECT_NEAR(sensitiveSpeed, -3 * plainSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(BombFixture::Lost(sensitive), BombFixture::Lost(plain));
}

TEST(BombBehaviourTest, ChainReactionArmsTheNeighbourWithAShortFuse) {
    BombFixture f;
    BombBehaviour& first = f.AddBomb({.chainReaction = true});
    BombBehaviour& second = f.AddBomb({.at = {1, 0}, .chainReaction = true});
    // Refs are taken before the blast because the references first and second dangle once their
    // objects are destroyed.
    Ref<GameObject> firstObject(&first.gameObject());
    Ref<GameObject> secondObject(&second.gameObject());
    // A fuse of its own this long means that going off within the next 0.2 s can come only from
    // the shortened chain fuse.
    second.explosionTime = 30;
    first.Explosive();
    f.Step();
    EXPECT_FALSE(firstObject.Get());
    ASSERT_TRUE(secondObject.Get());
    EXPECT_TRUE(second.isInteracted);
    EXPECT_FLOAT_EQ(second.explosionTime, BombBehaviour::kChainFuseSeconds);
    f.Frames(0.2f);
    EXPECT_FALSE(secondObject.Get()) << "the neighbour goes off 0.1 s later";
}

// Each wall passed takes its strength from one shared budget. With 10, the first wall leaves 4,
// too little for the second wall's 6. With 12, the first leaves 6, which is just enough, so a
// remainder equal to the strength still passes.
TEST(BombBehaviourTest, OneBudgetCarriesTheBlastThroughPenetrableWalls) {
    struct Case {
        float power;
        bool bodyHit;
    };
    // Two walls of strength 6: a budget of 10 passes one and stops at the second, which is
    // struck as if directly; 12 passes both.
    for (const Case c : {Case{10, false}, Case{12, true}}) {
        SCOPED_TRACE(c.power);
        BombFixture f;
        PhysicalBehaviour& near = f.AddTarget({.x = 1, .pierceStrength = 6});
        PhysicalBehaviour& far = f.AddTarget({.x = 2, .pierceStrength = 6});
        LivingBehaviour& hidden = f.AddSturdyPart({3, 0});
        BombBehaviour& bomb = f.AddBomb();
        // A chance of 100 takes luck out of the test, so the outcome depends on the power alone.
        bomb.lumbagoChance = 100;
        bomb.lumbagoPower = c.power;
        bomb.Explosive();
        EXPECT_EQ(BombFixture::Lost(hidden) > 0, c.bodyHit);
        EXPECT_TRUE(near.gameObject().GetComponent<Collider>()->enabled()) << "walls are back on";
        EXPECT_TRUE(far.gameObject().GetComponent<Collider>()->enabled());
    }
}

// Counterpart of the budget test: lumbagoChance keeps its default, and a single wall is enough to
// keep the hidden part's health wholly unchanged.
TEST(BombBehaviourTest, WithoutPenetrationACoveredBodyIsSpared) {
    BombFixture f;
    f.AddTarget({.x = 1, .pierceStrength = 6});
    LivingBehaviour& hidden = f.AddSturdyPart({3, 0});
    f.AddBomb().Explosive();
    EXPECT_EQ(BombFixture::Lost(hidden), 0);
}

TEST(BombBehaviourTest, TriggersInTheWayAreSkippedAndSwitchedBackOn) {
    BombFixture f;
    LivingBehaviour& part = f.AddSturdyPart({2, 0});
    Collider* sensor = nullptr;
    {
        Scene::BuildScope build(f.scene);
        GameObject& zone = f.scene.CreateObject("Sensor", &part.transform());
        // The sensor hangs on the side of the part that faces the bomb, so a line from the bomb
        // meets the trigger first. If triggers counted as cover, the part would lose nothing.
        zone.transform().SetLocalPosition({-0.4f, 0});
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetSize({0.3f, 2});
        box.SetTrigger(true);
        sensor = &box;
    }
    f.AddBomb().Explosive();
    EXPECT_GT(BombFixture::Lost(part), 0);
    EXPECT_TRUE(sensor->enabled());
}

TEST(BombBehaviourTest, TimerShowsMinutesAndSecondsAndRoundsItsNumberHalfToEven) {
    struct Display {
        int seconds;
        const char* text;
    };
    for (const Display d : {Display{75, "1:15"}, Display{0, "0:00"}, Display{5, "0:05"},
                            Display{600, "10:00"}, Display{-3, "0:00"}})
        EXPECT_EQ(BombBehaviour::FormatTimer(d.seconds), d.text) << d.seconds;

    struct Rounding {
        float number;
        int value;
    };
    // The case 2.5 tells half-to-even from the usual rounding of halves away from zero, which
    // would give 3. The case 3.5 rules out plain truncation, which would also give 3.
    for (const Rounding r : {Rounding{2.5f, 2}, Rounding{3.5f, 4}, Rounding{75, 75}}) {
        BombFixture f;
        BombBehaviour& bomb = f.AddBomb();
        auto& display = bomb.gameObject().AddComponent<TextRenderer>();
        bomb.timerText = &display;
        bomb.parameterBehaviour = &display;  // any component stands for the parameter
        // The lambda holds r by reference, so the override must not outlive this pass of the loop.
        // Both are locals of the same iteration.
        LateBoundOverride<float(const Component&)> number(
            BombBehaviour::readTimerParameter, [&](const Component&) { return r.number; });
        bomb.UpdateTimerValue();
        EXPECT_EQ(bomb.timerValue, r.value) << r.number;
        EXPECT_EQ(display.text, BombBehaviour::FormatTimer(r.value));
    }
}

TEST(BombBehaviourTest, CountdownOf75GoesOffAfter75Seconds) {
    BombFixture f;
    BombBehaviour& bomb = f.AddBomb();
    auto& display = bomb.gameObject().AddComponent<TextRenderer>();
    bomb.timerText = &display;
    bomb.isTimer = true;
    bomb.timerValue = 75;
    // Writes the starting time to the text before the bomb is armed; the countdown has not run
    // yet.
    bomb.UpdateTimerDisplay();
    Ref<GameObject> object(&bomb.gameObject());
    EXPECT_EQ(display.text, "1:15");
    bomb.Interact();
    bomb.Interact();  // only the first activation counts
    f.Frames(1.02f);
    EXPECT_EQ(display.text, "1:14");
    // Brings the total to 74.52 s, just short of the 75 s at which the bomb goes. The last second
    // carries it to 75.52 s, past the end.
    f.Frames(73.5f);
    ASSERT_TRUE(object.Get());
    f.Frames(1);
    EXPECT_FALSE(object.Get());
}

TEST(BombBehaviourTest, DumpShowsWhetherItIsArmedAndTheSecondsLeft) {
    // Must come before any dump, since the lambda below walks the registered object fields and
    // picks out the entry named "bomb".
    RegisterBombScenarioFields();
    auto dump = [](const BombBehaviour& bomb) {
        Json record;
        for (const auto& field : ScenarioActions::ObjectFields()) field(bomb.gameObject(), record);
        return record["bomb"];
    };
    BombFixture f;
    BombBehaviour& fused = f.AddBomb();
    // Longer than the 2.02 s the test runs, so the fused bomb still exists when it is dumped.
    // Having no timer, it reports null for the seconds.
    fused.explosionTime = 5;
    BombBehaviour& timer = f.AddBomb({.at = {0, 100}});
    timer.isTimer = true;
    timer.timerValue = 75;
    EXPECT_EQ(dump(timer), Json::parse(R"({"armed": false, "timer": 75})"));
    fused.Interact();
    timer.Interact();
    f.Frames(2.02f);
    EXPECT_EQ(dump(fused), Json::parse(R"({"armed": true, "timer": null})"));
    EXPECT_EQ(dump(timer), Json::parse(R"({"armed": true, "timer": 73})"));
}

// The threshold is 5, so 4 stays quiet and 6 fires. NaN must stay quiet too: every ordering
// comparison with it is false, so a check written as "not below the threshold" would wrongly fire.
TEST(BombBehaviourTest, HardContactAboveTheThresholdSetsItOff) {
    struct Case {
        float impulse;
        bool goesOff;
    };
    for (const Case c : {Case{4, false}, Case{6, true}, Case{NAN, false}}) {
        SCOPED_TRACE(c.impulse);
        BombFixture f;
        BombBehaviour& bomb = f.AddBomb();
        bomb.detonateByCollision = true;
        bomb.collisionDetonateThreshold = 5;
        Ref<GameObject> object(&bomb.gameObject());
        Collision contact;
        // The case's impulse sits in the second contact, behind a weak one of 1, so code that
        // looked only at the first contact would miss the 6.
        contact.contacts = {ContactPoint{{}, {}, 1, 0}, ContactPoint{{}, {}, c.impulse, 0}};
        bomb.OnCollisionEnter(contact);
        f.Step();
        EXPECT_EQ(!object.Get(), c.goesOff);
    }
}

}  // namespace
}  // namespace qb::test
