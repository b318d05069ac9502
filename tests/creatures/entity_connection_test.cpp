/*
 * Checks how an effect started on one body part travels along hinge joints to the others, and when
 * it gets there. Each test builds the same four-part tree, starts an effect through one part's
 * EntityConnection and then reads the state of the neighbours. Immediate effects are checked right
 * after the call. Timed ones are checked by running frames to just before and just after the
 * expected moment, so the durations are part of what is tested.
 */
#include <gtest/gtest.h>

#include "creature_fixture.h"

namespace qb::test {
namespace {

// body - arm - hand, and a leg on the body: a small tree of parts joined by hinges.
struct Body {
    // Must stay the first member: members are initialised in declaration order, and the references
    // below bind to parts that this fixture creates.
    CreatureFixture f;
    LivingBehaviour& body;
    LivingBehaviour& arm;
    LivingBehaviour& hand;
    LivingBehaviour& leg;
    // The arm-body hinge, the only joint a test breaks. It isn't reset after TearOffArm, so that
    // may run only once per Body.
    HingeJoint* shoulder = nullptr;

    explicit Body(bool balance = false)
        : body(f.AddPart("Body", {.position = {0, 0}, .balance = balance})),
          arm(f.AddPart("Arm", {.position = {2, 0}, .balance = balance})),
          hand(f.AddPart("Hand", {.position = {4, 0}, .balance = balance})),
          leg(f.AddPart("Leg", {.position = {0, -2}, .balance = balance})) {
        shoulder = &f.Connect(arm, body);
        f.Connect(hand, arm);
        f.Connect(leg, body);
        f.scene.Frame(1.0f / 50);
    }
    EntityConnection& C(LivingBehaviour& part) { return CreatureFixture::ConnectionOf(part); }
    void TearOffArm() {
        f.scene.Destroy(*shoulder);
        // The frame lets the destruction take effect before the test starts its next effect.
        f.scene.Frame(1.0f / 50);
    }
};

TEST(EntityConnection, EffectsSpreadAlongIntactJointsOnly) {
    Body b;
    // The hand is the far end of the tree: to reach the leg the effect must cross three joints,
    // hand to arm, arm to body and body to leg.
    b.C(b.hand).MakeInvincible(&b.C(b.hand), false, true, false);
    for (LivingBehaviour* part : {&b.body, &b.arm, &b.hand, &b.leg}) {
        EXPECT_TRUE(part->isUnderwaterBreathing) << part->gameObject().name;
        EXPECT_FALSE(part->isImmortal);
    }
    b.TearOffArm();
    // The hand's own joint is intact, but its only way to the body led through the arm, so it is
    // cut off too.
    b.C(b.body).MakeInvincible(&b.C(b.body), false, false, true);
    EXPECT_TRUE(b.body.isFireproof && b.leg.isFireproof);
    EXPECT_FALSE(b.arm.isFireproof || b.hand.isFireproof) << "a torn joint stops the spread";
}

TEST(EntityConnection, HealingATornBody) {
    Body b;
    // 90 off a full 100 leaves each part alive at 10, so healed and unreached parts are easy to
    // tell apart.
    for (LivingBehaviour* part : {&b.body, &b.arm, &b.hand, &b.leg}) part->Damage(90, false, false);
    b.TearOffArm();
    b.C(b.body).HealPart(&b.C(b.body));
    EXPECT_FLOAT_EQ(b.body.health, 100);
    EXPECT_FLOAT_EQ(b.leg.health, 100);
    EXPECT_FLOAT_EQ(b.arm.health, 10) << "the torn-off arm is not reached";

    // With its parent part gone, healing the torn-off arm kills it and goes no further.
    b.f.scene.Destroy(b.body.gameObject());
    // From here on b.body refers to a destroyed part; only the arm and the hand may be used.
    b.f.scene.Frame(1.0f / 50);
    b.C(b.arm).HealPart(&b.C(b.arm));
    EXPECT_TRUE(b.arm.isDead);
    EXPECT_FLOAT_EQ(b.hand.health, 0) << "the hand dies with the arm, as a child part";
}

TEST(EntityConnection, RegenerationRestoresInPaintingOrderThenMovesOn) {
    Body b;
    WoundBehaviour& bodySkin = *b.body.woundBehaviour.Get();
    WoundBehaviour& legSkin = *b.leg.woundBehaviour.Get();
    Image original = bodySkin.startTexture->image();
    Vec2 o = b.body.transform().position();
    bodySkin.CreateWound(o + Vec2{-0.2f, 0.3f}, {2, 2}, WoundType::Wound);
    bodySkin.CreateWound(o + Vec2{0.2f, -0.3f}, {2, 2}, WoundType::Wound);
    legSkin.CreateWound(b.leg.transform().position(), {2, 2}, WoundType::Wound);
    // Copied before regeneration starts, because the list is used up as the pixels are restored.
    std::vector<PixelPos> order = bodySkin.paintedPixels.pixels();
    // Enough pixels for both loops below to have something to compare.
    ASSERT_GE(order.size(), 8u);
    Image painted = bodySkin.woundedTexture->image();
    b.body.Damage(50, false, false);

    b.C(b.body).RegenerateSkin(&b.C(b.body), true);
    // One pixel comes back every 0.05 s, so 0.21 s covers indices 0 to 3. Index 4 lies on the
    // boundary and is left unchecked.
    b.f.Frames(0.05f * 4 + 0.01f);
    auto now = [&](PixelPos p) { return bodySkin.woundedTexture->GetPixel(p.x, p.y); };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(now(order[i]), original.Get(order[i].x, order[i].y)) << i;
    for (size_t i = 5; i < order.size(); ++i)
        EXPECT_EQ(now(order[i]), painted.Get(order[i].x, order[i].y)) << "not yet: " << i;
    EXPECT_FALSE(legSkin.paintedPixels.empty()) << "the next part waits for this one";
    EXPECT_FLOAT_EQ(b.body.health, 50) << "healing comes after the skin";

    // Allows time for the full list although four pixels are already done, which leaves about 0.3
    // s of slack for the healing.
    b.f.Frames(0.05f * static_cast<float>(order.size()) + 0.1f);
    EXPECT_TRUE(bodySkin.paintedPixels.empty());
    EXPECT_FLOAT_EQ(b.body.health, 100);
    EXPECT_TRUE(b.C(b.leg).isRegenerating);
    b.f.Frames(2);
    EXPECT_TRUE(legSkin.paintedPixels.empty());
    EXPECT_FALSE(b.C(b.leg).isRegenerating);
}

TEST(EntityConnection, ElectricShockDamagesEveryPartAndKnocksOutLater) {
    Body b(true);
    auto electric = Material::Create();
    for (LivingBehaviour* part : {&b.body, &b.arm, &b.hand, &b.leg})
        b.C(*part).electricMaterial = electric;
    SpriteRenderer& look = *b.body.physicalBehaviour->spriteRenderer.Get();
    MaterialPtr normal = look.sharedMaterial();

    // Started on the arm with a shock time of 9 and a damage of 10, hence 90 health everywhere.
    // Half of 9 counts as 4 whole seconds, not 4.5.
    b.C(b.arm).ElectricShock(&b.C(b.arm), 9, 10);
    for (LivingBehaviour* part : {&b.body, &b.arm, &b.hand, &b.leg})
        EXPECT_FLOAT_EQ(part->health, 90) << part->gameObject().name;
    EXPECT_EQ(look.sharedMaterial(), electric);
    LivingPart& balance = *b.body.gameObject().GetComponent<LivingPart>();
    b.f.Frames(3.9f);
    EXPECT_FALSE(balance.isKnockout);
    // 4.1 s in total: late enough for a 4 s delay, too early for 4.5 s.
    b.f.Frames(0.2f);
    EXPECT_TRUE(balance.isKnockout) << "knocked out after shockTime / 2 = 4 s";
    EXPECT_EQ(look.sharedMaterial(), normal) << "the shock look goes after 4 s";
}

TEST(EntityConnection, ZombieInfectionRevivesAndSpreads) {
    Body b;
    // Only the body is damaged, yet the arm dies with it, which gives the infection a dead part to
    // revive.
    b.body.Damage(1000, false, false);
    ASSERT_TRUE(b.arm.isDead);
    WoundBehaviour& skin = *b.arm.woundBehaviour.Get();
    Image before = skin.woundedTexture->image();
    b.C(b.arm).InfectZombie(&b.C(b.arm));
    EXPECT_TRUE(b.arm.isZombie);
    EXPECT_FALSE(b.arm.isDead);
    EXPECT_FLOAT_EQ(b.arm.health, 100) << "150 clamped to the part's maximum";
    EXPECT_FALSE(b.body.isZombie) << "the neighbours follow once the tint is done";
    b.f.Frames(1.7f);
    EXPECT_GT(ChangedPixels(*skin.woundedTexture, before), 0);
    EXPECT_TRUE(b.body.isZombie && b.hand.isZombie);
    // Each step outward costs one tint: the arm at once, body and hand within 1.7 s, and the leg,
    // two joints from the arm, within 3.4 s.
    b.f.Frames(1.7f);
    EXPECT_TRUE(b.leg.isZombie);
}

TEST(EntityConnection, AcidGrowsSpreadsAndFinishesThePart) {
    Body b;
    b.C(b.hand).CorrodeSkin(&b.C(b.hand), Vec3(b.hand.transform().position(), 0));
    EXPECT_TRUE(b.C(b.hand).isCorroding);
    b.f.Frames(1.45f);
    EXPECT_FALSE(b.C(b.arm).isCorroding);
    b.f.Frames(0.1f);
    EXPECT_TRUE(b.C(b.arm).isCorroding) << "reaches the neighbour at step 14, after 1.5 s";
    EXPECT_FALSE(b.hand.isDead);
    // About 2.05 s since the acid started; the hand is finished some half a second after the acid
    // reached the arm.
    b.f.Frames(0.5f);
    EXPECT_TRUE(b.hand.isDead);
    EXPECT_TRUE(b.hand.woundBehaviour->isBoneOpened);
    EXPECT_FALSE(b.C(b.hand).isCorroding);
}

}  // namespace
}  // namespace qb::test
