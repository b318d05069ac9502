// The recommended gun numbers against the game's own creatures and props: what a pistol, a
// shotgun and a sniper round do to an apple, how far recoil throws a loose gun, and how many
// rounds a crate and a glass pane take.
#include <gtest/gtest.h>

#include "content/items/fire_catalogue.h"
#include "creature_world.h"
#include "creatures/destruction_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/wound_behaviour.h"
#include "weapons/gun_effects.h"
#include "weapons/test_gun.h"

namespace qb::test {
namespace {

// Builds a fresh world for each scenario, lets the target or the loose gun settle for a second,
// fires from x = 0 to the right, and reads back health, momentum, tilt, speed or breakage. Range
// registers the gun effects and the fire catalogue in its constructor, before a creature or gun is
// made in it. Its Gun helper pins the weapon so that aim depends on the given height alone, and
// its static helpers gather one figure from all parts of a creature. The expected values are
// bands, so tuning numbers may move within them.
struct Range : CreatureWorld {
    Range() {
        RegisterGunEffectTemplates();
        RegisterFireCatalogue();
    }
    // A gun held still at `at` (as a hand would hold it), facing right.
    WeaponBehaviour& Gun(const GunTuning& tuning, Vec2 at) {
        WeaponBehaviour& gun = BuildTestGun(scene, {.tuning = tuning, .size = {1, 0.3f}});
        gun.transform().SetPosition(at);
        // A kinematic body ignores gravity and recoil, so the gun stays on its line of fire
        // between shots. The recoil test has to undo this.
        gun.rb->SetBodyType(BodyType::Kinematic);
        return gun;
    }
    static float TorsoHeight(HumanoidBehaviour& human) {
        return human.mainLivingBehaviour->transform().position().y;
    }
    // One part below its maximum health is enough. Parts without a LivingBehaviour are skipped.
    static bool Hurt(HumanoidBehaviour& human) {
        for (auto& part : human.bodyPartsBeh)
            if (LivingBehaviour* living = part->gameObject().GetComponent<LivingBehaviour>();
                living && living->health < living->maxHealth)
                return true;
        return false;
    }
    // The creature's momentum along x (N·s).
    static float Momentum(HumanoidBehaviour& human) {
        // Summed over the parts because the joints pass a hit from one part to the next: such
        // inner pushes cancel in the sum, while the speed of a single part would depend on where
        // the round struck.
        float p = 0;
        for (auto& part : human.bodyPartsBeh)
            if (auto* body = part->gameObject().GetComponent<Rigidbody>())
                p += body->mass() * body->velocity().x;
        return p;
    }
    static size_t Painted(HumanoidBehaviour& human) {
        size_t pixels = 0;
        for (auto& part : human.bodyPartsBeh)
            if (auto* wounds = part->gameObject().GetComponent<WoundBehaviour>())
                pixels += wounds->paintedPixels.size();
        return pixels;
    }
};

TEST(WeaponTuning, APistolRoundWoundsAndNudgesAnAppleAndAFewRoundsKillIt) {
    Range range;
    HumanoidBehaviour& apple = range.Spawn(ApplePlan(), 4);
    range.Run(1);
    WeaponBehaviour& pistol = range.Gun(weapon_tuning::kPistol, {0, Range::TorsoHeight(apple)});
    const float before = Range::Momentum(apple);

    pistol.Shoot();
    // A single frame, so that friction with the ground has little time to eat up the push before
    // it is measured.
    range.scene.Frame(kFrame);
    EXPECT_GT(Range::Momentum(apple) - before, 1.0f) << "the round pushes";
    range.Run(0.3f);
    EXPECT_TRUE(Range::Hurt(apple));
    EXPECT_GT(Range::Painted(apple), 0u);
    EXPECT_FALSE(apple.mainLivingBehaviour->isDead);
    range.Run(2);
    EXPECT_LT(Tilt(*apple.mainLivingBehaviour.Get()), 35) << "a nudge, not a fall";

    // Starts at 1 for the round fired above. If the apple dies from the third round, the loop body
    // runs twice and leaves 3.
    int rounds = 1;
    // The cap of 10 ends the loop for an apple that will not die, and still fails the upper bound
    // of 6 below.
    while (!apple.mainLivingBehaviour->isDead && rounds < 10) {
        // Aimed afresh before each shot, since the earlier rounds may have moved the torso up or
        // down.
        pistol.transform().SetPosition({0, Range::TorsoHeight(apple)});
        pistol.Shoot();
        ++rounds;
        range.Run(0.3f);
    }
    EXPECT_GE(rounds, 2);
    EXPECT_LE(rounds, 6) << "a few rounds kill it";
}

TEST(WeaponTuning, AShotgunBlastAtCloseRangeKnocksAnAppleOver) {
    Range range;
    HumanoidBehaviour& apple = range.Spawn(ApplePlan(), 1.5f);
    range.Run(1);
    WeaponBehaviour& shotgun = range.Gun(weapon_tuning::kShotgun, {0, Range::TorsoHeight(apple)});
    shotgun.Shoot();
    bool over = false;
    // Looks after each frame and stops at the first fall, so an apple that gets up again within
    // the three seconds still counts as knocked over.
    for (float t = 0; t < 3 && !over; t += kFrame) {
        range.scene.Frame(kFrame);
        over = apple.mainLivingPart->isKnockout || Tilt(*apple.mainLivingBehaviour.Get()) > 60;
    }
    EXPECT_TRUE(over);
}

TEST(WeaponTuning, ASniperRoundPassesThroughTwoApplesStandingInARow) {
    Range range;
    HumanoidBehaviour& first = range.Spawn(ApplePlan(), 4);
    HumanoidBehaviour& second = range.Spawn(ApplePlan(), 6);
    range.Run(1);
    WeaponBehaviour& sniper = range.Gun(weapon_tuning::kSniper, {0, Range::TorsoHeight(first)});
    // No frame runs between the shot and the checks: both apples have to be hurt within Shoot
    // itself. They share one plan, so the height of the first torso serves for the second.
    sniper.Shoot();
    EXPECT_TRUE(Range::Hurt(first));
    EXPECT_TRUE(Range::Hurt(second));
}

TEST(WeaponTuning, RecoilKicksALooseGunBackVisiblyButNotFar) {
    for (const GunTuning& tuning : {weapon_tuning::kPistol, weapon_tuning::kShotgun,
                                    weapon_tuning::kSniper, weapon_tuning::kRifle}) {
        SCOPED_TRACE(testing::Message() << "recoil " << tuning.recoilForce);
        Range range;
        WeaponBehaviour& gun = range.Gun(tuning, {0, 0.5f});
        // Gun made the body kinematic, and an impulse cannot move such a body. It must be dynamic
        // for the recoil to show.
        gun.rb->SetBodyType(BodyType::Dynamic);
        range.Run(1);
        // Taken after the settling second, so the drop from the starting height does not count
        // towards the distance.
        const Vec2 start = gun.transform().position();
        gun.Shoot();
        range.Run(0.05f);
        EXPECT_GT(gun.rb->velocity().Length(), 1.0f) << "a visible kick";
        range.Run(3);
        EXPECT_LT(Distance(gun.transform().position(), start), 4.0f) << "not across the map";
    }
}

TEST(WeaponTuning, ACrateTakesSeveralPistolRoundsAndAGlassPaneOneOrTwo) {
    struct Case {
        const char* item;
        // Both bounds are inclusive: the crate may break on round 3, 4, 5 or 6, the pane on round
        // 1 or 2.
        int fewest, most;
    };
    for (const Case c : {Case{"Wooden Crate", 3, 6}, Case{"Glass Pane", 1, 2}}) {
        SCOPED_TRACE(c.item);
        Range range;
        GameObject* prop = range.scene.Instantiate(c.item, {4, 0.8f});
        ASSERT_NE(prop, nullptr);
        range.Run(1);
        Ref<DestructionBehaviour> breakable = prop->GetComponent<DestructionBehaviour>();
        ASSERT_TRUE(breakable);
        WeaponBehaviour& pistol =
            range.Gun(weapon_tuning::kPistol, {0, prop->transform().position().y});
        int rounds = 0;
        // The reference is tested first because a broken prop may be destroyed during Run, and
        // isDestructed could then no longer be read. The limit of 20 lies above both upper bounds,
        // so a prop that never breaks fails instead of looping forever.
        while (breakable && !breakable->isDestructed && rounds < 20) {
            pistol.Shoot();
            ++rounds;
            range.Run(0.2f);
        }
        EXPECT_GE(rounds, c.fewest);
        EXPECT_LE(rounds, c.most);
    }
}

}  // namespace
}  // namespace qb::test
