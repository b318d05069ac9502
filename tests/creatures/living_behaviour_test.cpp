/*
 * Checks how a living part loses and regains health and oxygen, dies, revives, bruises and chars.
 * Each test builds its parts in a fresh fixture, then either calls the part directly, where the
 * result is immediate, or starts a timed process and runs frames until its next step is due.
 * Wounds are judged by comparing textures with copies taken before the hit or the fire. The kill
 * count lives in the settings store, outside the fixture, so tests compare it with the value read
 * beforehand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/settings_store.h"
#include "creature_fixture.h"
#include "creatures/humanoid_behaviour.h"

namespace qb::test {
namespace {

int StoredKills() {
    return SettingsStore::Get().GetInt("DestroyedCount_TestFruit", 0);
}

// Makes one contact per impulse, all at the part's own position, so a test can choose the number
// of points and the strength of each.
Collision Contact(LivingBehaviour& part, std::vector<float> impulses) {
    Collision c;
    for (float impulse : impulses) {
        ContactPoint point;
        point.point = part.transform().position();
        point.normalImpulse = impulse;
        c.contacts.push_back(point);
    }
    return c;
}

TEST(LivingBehaviour, DamageDeathRevivalAndTheKillCount) {
    CreatureFixture f;
    LivingBehaviour& body = f.AddPart("Body");
    LivingBehaviour& arm = f.AddPart("Arm", {.position = {2, 0}});
    LivingBehaviour& hand = f.AddPart("Hand", {.position = {4, 0}});
    // These links alone tie the parts together; no joint or shared humanoid is needed for death to
    // spread from body to arm to hand.
    body.childParts = {&arm};
    arm.childParts = {&hand};
    arm.parentPart = &body;
    hand.parentPart = &arm;
    int dies = 0, alives = 0;
    body.onDie.AddListener([&] { ++dies; });
    body.onAlive.AddListener([&] { ++alives; });
    int killsBefore = StoredKills();

    body.damageDivider = 2;
    // The flags are multiplier, then divider: 100 - 30 / 2 = 85.
    body.Damage(30, false, true);
    EXPECT_FLOAT_EQ(body.health, 85);
    body.Damage(30, true, false);  // multiplier 1, divider not asked for
    EXPECT_FLOAT_EQ(body.health, 55);

    body.Damage(1000, false, false);
    EXPECT_EQ(body.health, 0);
    EXPECT_TRUE(body.isDead);
    EXPECT_TRUE(arm.isDead && hand.isDead) << "death spreads down the child parts";
    EXPECT_EQ(arm.health, 0);
    EXPECT_EQ(dies, 1);
    // Each lone part stands for itself here, so all three deaths count once each.
    EXPECT_EQ(StoredKills(), killsBefore + 3);

    body.Damage(5, false, false);
    EXPECT_EQ(dies, 2) << "a dead part handled again raises onDie again";
    EXPECT_EQ(StoredKills(), killsBefore + 3) << "but its death is not counted twice";

    // Half a point is enough to revive the part. The larger heal stops at maxHealth and raises no
    // second onAlive, because the part is already alive.
    body.Heal(0.5f);
    EXPECT_FALSE(body.isDead);
    EXPECT_EQ(alives, 1);
    body.Heal(1000);
    EXPECT_FLOAT_EQ(body.health, body.maxHealth);
    EXPECT_EQ(alives, 1);
    EXPECT_TRUE(arm.isDead) << "revival does not bring the children back";
}

TEST(LivingBehaviour, OnlyTheHumanoidsMainPartCountsTheKill) {
    CreatureFixture f;
    LivingBehaviour& body = f.AddPart("Body", {.balance = true});
    LivingBehaviour& arm = f.AddPart("Arm", {.position = {2, 0}, .balance = true});
    f.Connect(arm, body);
    HumanoidBehaviour* humanoid = nullptr;
    {
        Scene::BuildScope build(f.scene);
        humanoid = &f.scene.CreateObject("Creature").AddComponent<HumanoidBehaviour>();
        humanoid->mainLivingBehaviour = &body;
    }
    // With humanBeh set, MainPart leads from the arm to the body; a part without a humanoid stands
    // for itself and would count its own death.
    for (LivingBehaviour* part : {&body, &arm})
        part->gameObject().GetComponent<LivingPart>()->humanBeh = humanoid;
    EXPECT_EQ(arm.MainPart(), &body);
    int killsBefore = StoredKills();
    // The arm dies first, while the body still lives, so the two deaths can be told apart in the
    // count.
    arm.Damage(500, false, false);
    EXPECT_EQ(StoredKills(), killsBefore) << "a limb's death is no kill";
    body.Damage(500, false, false);
    EXPECT_EQ(StoredKills(), killsBefore + 1);
}

// With both factors the loss is 30 * 3 / 2 = 45. A zombie skips both and loses 30, and an immortal
// part loses nothing even with both flags on.
TEST(LivingBehaviour, MultiplierDividerZombieImmortal) {
    struct Case {
        const char* name;
        bool zombie, immortal;
        bool useMultiplier, useDivider;
        float expectedLoss;
    };
    const Case cases[] = {
        {"multiplier and divider", false, false, true, true, 30 * 3 / 2.0f},
        {"zombie takes raw damage", true, false, true, true, 30},
        {"immortal takes nothing", false, true, true, true, 0},
        {"neither asked", false, false, false, false, 30},
    };
    for (const Case& c : cases) {
        CreatureFixture f;
        LivingBehaviour& part = f.AddPart("Part");
        part.damageMultiplier = 3;
        part.damageDivider = 2;
        part.isZombie = c.zombie;
        part.isImmortal = c.immortal;
        part.Damage(30, c.useMultiplier, c.useDivider);
        EXPECT_FLOAT_EQ(100 - part.health, c.expectedLoss) << c.name;
    }
}

// NaN compares false with every number and spreads through arithmetic, so a plain subtraction
// would leave health at NaN for good.
TEST(LivingBehaviour, NotANumberDamageLeavesThePartAlive) {
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    part.Damage(std::numeric_limits<float>::quiet_NaN(), false, false);
    EXPECT_FLOAT_EQ(part.health, 100);
    EXPECT_FALSE(part.isDead);
}

TEST(LivingBehaviour, BruisesByImpulse) {
    struct Case {
        float impulse;
        bool bruise, critical;
    };
    // The strengths straddle two thresholds: 199 leaves no mark, 250 paints pixels but spares the
    // bone texture, and 300 changes the bone as well.
    for (Case c : {Case{199, false, false}, Case{250, true, false}, Case{300, true, true}}) {
        CreatureFixture f;
        LivingBehaviour& part = f.AddPart("Part");
        f.scene.Frame(1.0f / 50);
        WoundBehaviour& wounds = *part.woundBehaviour.Get();
        Image bone = wounds.paintedBoneTexture->image();
        part.OnCollisionEnter(Contact(part, {c.impulse}));
        size_t painted = wounds.paintedPixels.size();
        if (!c.bruise) {
            EXPECT_EQ(painted, 0u) << c.impulse;
            continue;
        }
        // A bruise of radius 3..4 pixels: between the 3x3 and 4x4 ellipse.
        EXPECT_GE(painted, 21u) << c.impulse;
        EXPECT_LE(painted, 49u) << c.impulse;
        EXPECT_EQ(ChangedPixels(*wounds.paintedBoneTexture, bone) > 0, c.critical) << c.impulse;
        EXPECT_FLOAT_EQ(part.health, 100) << "an empty damage table takes no health";
    }
}

TEST(LivingBehaviour, ImpactTableAppliesPerRowAndPerContactPoint) {
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    part.physicalDamage = {{50, 5, 0, false}, {100, 20, 0, false}};
    part.damageDivider = 5;
    part.damageMultiplier = 10;                       // not used by impacts
    // The largest impulse picks the rows for both points: 120 reaches the rows at 50 and 100, so
    // each point costs 5 + 20 = 25, even the one of 40. Two points make 50, and the divider 5
    // brings the loss to 10.
    part.OnCollisionEnter(Contact(part, {120, 40}));  // two points, largest impulse 120
    EXPECT_FLOAT_EQ(part.health, 100 - 2 * 25 / 5.0f);

    CreatureFixture g;
    LivingBehaviour& immortal = g.AddPart("Immortal");
    immortal.isImmortal = true;
    immortal.physicalDamage = {{50, 5, 0, false}};
    immortal.OnCollisionEnter(Contact(immortal, {400}));
    EXPECT_FLOAT_EQ(immortal.health, 100);
    EXPECT_TRUE(immortal.woundBehaviour->paintedPixels.empty()) << "immortal parts do not bruise";
}

TEST(LivingBehaviour, SuffocationAndRecovery) {
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    part.WasteOxygen(true);
    part.RecoverOxygen(false);
    // Choking takes 5 oxygen a second and recovery gives back 10. The extra 0.01 s puts each check
    // just past a step, so 95 is read after one second and 85 after three.
    f.Frames(1.01f);
    EXPECT_FLOAT_EQ(part.oxygen, 95);
    f.Frames(2);
    EXPECT_FLOAT_EQ(part.oxygen, 85);
    // Out of the water after 3 s: full again 1.5 s later.
    part.WasteOxygen(false);
    part.RecoverOxygen(true);
    f.Frames(1.01f);
    EXPECT_FLOAT_EQ(part.oxygen, 95);
    f.Frames(0.5f);
    EXPECT_FLOAT_EQ(part.oxygen, 100);
    // A handle of 0 means no coroutine is running: recovery ended by itself at full oxygen.
    EXPECT_EQ(part.oxygenRecoveringCoroutine, 0u);

    // Entering twice and leaving once must stop all choking.
    part.WasteOxygen(true);
    part.WasteOxygen(true);
    part.WasteOxygen(false);
    f.Frames(2.01f);
    EXPECT_FLOAT_EQ(part.oxygen, 100);

    part.WasteOxygen(true);
    // At 5 a second, 100 oxygen lasts 20 s, and reaching zero kills the part.
    f.Frames(20.01f);
    EXPECT_EQ(part.oxygen, 0);
    EXPECT_TRUE(part.isDead);

    CreatureFixture g;
    LivingBehaviour& immortal = g.AddPart("Immortal");
    immortal.isImmortal = true;
    immortal.WasteOxygen(true);
    LivingBehaviour& diver = g.AddPart("Diver", {.position = {3, 0}});
    diver.isUnderwaterBreathing = true;
    diver.WasteOxygen(true);
    // Without their flags both parts would be down to 90 by now.
    g.Frames(2.01f);
    EXPECT_FLOAT_EQ(immortal.oxygen, 100);
    EXPECT_FLOAT_EQ(diver.oxygen, 100);
}

TEST(LivingBehaviour, CharringFollowsTheGoreSetting) {
    for (bool gore : {false, true}) {
        CreatureFixture f;
        // The setting is static and outlives the fixture, so each round sets it before the burning
        // starts.
        Settings::isGoreEnabled = gore;
        LivingBehaviour& part = f.AddPart("Part");
        part.burningTime = 3;
        f.scene.Frame(1.0f / 50);
        WoundBehaviour& wounds = *part.woundBehaviour.Get();
        Image skin = wounds.woundedTexture->image();
        part.StartBurning();
        f.Frames(1.01f);
        if (!gore) {
            EXPECT_EQ(part.stagePaintingCoroutine, 0u);
            EXPECT_TRUE(wounds.paintedPixels.empty());
            EXPECT_EQ(ChangedPixels(*wounds.woundedTexture, skin), 0);
            continue;
        }
        // One step of 35 tries; the transparent corners are skipped.
        EXPECT_GE(wounds.paintedPixels.size(), 30u);
        EXPECT_LE(wounds.paintedPixels.size(), 35u);
        EXPECT_GT(ChangedPixels(*wounds.woundedTexture, skin), 0);
        EXPECT_NE(part.stagePaintingCoroutine, 0u);
        f.Frames(2.01f);
        EXPECT_EQ(part.stagePaintingCoroutine, 0u) << "the charring ends after burningTime";
        // Three one-second steps of at most 35 pixels each give a ceiling of 105.
        EXPECT_LE(wounds.paintedPixels.size(), 3u * 35u);
        // Every charred pixel is darker than it was, never lighter.
        for (PixelPos p : wounds.paintedPixels) {
            Rgba8 now = wounds.woundedTexture->GetPixel(p.x, p.y), was = skin.Get(p.x, p.y);
            EXPECT_LE(now.r, was.r);
        }
    }
}

}  // namespace
}  // namespace qb::test
