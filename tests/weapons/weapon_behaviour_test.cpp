// The hit-scan gun: pellets and spread, penetration, facing and recoil, tracers, breakables,
// scenery and the special rounds.
#include <gtest/gtest.h>

#include <cmath>

#include "common/settings.h"
#include "creatures/fire_damage.h"
#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "platform/core/templates.h"
#include "weapon_fixture.h"
#include "world/hit_particle.h"

namespace qb::test {
namespace {

float AngleFrom(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

TEST(WeaponBehaviourTest, EachPelletFliesAtAWholeDegreeInsideTheSpread) {
    struct Case {
        int bullets, spread;
    };
    for (const Case c : {Case{6, 10}, Case{1, 0}, Case{3, 1}, Case{0, 10}, Case{12, 8}}) {
        SCOPED_TRACE(testing::Message() << c.bullets << " pellets, spread " << c.spread);
        WeaponFixture f;
        f.gun->ammoType = AmmoType::Tracer;
        f.gun->bulletsCount = c.bullets;
        f.gun->maxSpreadAngle = c.spread;
        f.AddTarget({.x = 5, .size = {0.2f, 20}});
        f.gun->Shoot();

        const std::vector<Vec2> ends = f.StreakEnds();
        ASSERT_EQ(ends.size(), static_cast<size_t>(c.bullets));
        const Vec2 muzzle = f.gun->barrel->transform().position();
        for (Vec2 end : ends) {
            const float angle = AngleFrom(muzzle, end);
            EXPECT_NEAR(angle, std::round(angle), 0.05f);
            EXPECT_GE(std::round(angle), -c.spread);
            EXPECT_LE(std::round(angle), c.spread == 0 ? 0 : c.spread - 1);
        }
    }
}

// Whether the ray starts inside the gun (it meets the gun) or in front of it (it meets nothing).
TEST(WeaponBehaviourTest, AMissStillDrawsOneStreakToFullRange) {
    for (float muzzleX : {0.4f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "muzzle at " << muzzleX);
        WeaponFixture f;
        f.gun->barrel->transform().SetLocalPosition({muzzleX, 0});
        f.gun->ammoType = AmmoType::Tracer;
        f.gun->distance = 12;
        f.gun->Shoot();
        const std::vector<Vec2> ends = f.StreakEnds();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0].x, muzzleX + 12, 1e-3f);
    }
}

// Three planks of strength 3 in a row, power 8, reach 30, weakening 5: the first is free, the
// second costs 3 power and leaves a reach of 30 / 5 - d2; the pellet goes on past the third
// only while the third is nearer than that. Behind them a fourth plank shows whether it did.
TEST(WeaponBehaviourTest, PenetrationSpendsPowerAndReachFromTheSecondObjectOn) {
    struct Case {
        float third;  // the third plank's distance from the gun
        bool fourthStruck;
    };
    // d2 = 2: reach 4 after the second plank.
    for (const Case c : {Case{3.5f, true}, Case{4.5f, false}}) {
        SCOPED_TRACE(testing::Message() << "third plank at " << c.third);
        WeaponFixture f;
        f.gun->ammoType = AmmoType::Tracer;
        f.gun->lumbagoForce = 8;
        f.gun->lumbagoDistance = 30;
        f.gun->lumbagoDistanceWeakening = 5;
        for (float x : {1.0f, 2.0f, c.third, 6.0f})
            f.AddTarget({.x = x, .size = {0.1f, 2}, .pierceStrength = 3});
        f.AddTarget({.x = 8, .size = {0.1f, 2}});
        f.gun->Shoot();
        // One streak per plank struck: the first three always, the fourth when the third let
        // the pellet on. With power 8 - 3 - 3 = 2 left, the fourth plank (3) always stops it.
        EXPECT_EQ(f.StreakEnds().size(), c.fourthStruck ? 4u : 3u);
    }
}

TEST(WeaponBehaviourTest, APelletStopsAtTheFirstObjectThatCannotBePierced) {
    WeaponFixture f;
    f.gun->ammoType = AmmoType::Tracer;
    f.AddTarget({.x = 2});
    f.AddTarget({.x = 3, .pierceStrength = 0});
    f.gun->Shoot();
    EXPECT_EQ(f.StreakEnds().size(), 1u);
}

// A gun held by a creature shoots past the holder's own parts and clothes and hurts the next
// creature in line; a loose gun stops at the first part it meets.
TEST(WeaponBehaviourTest, AHeldGunNeverStrikesItsHoldersPartsOrClothes) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "loose");
        WeaponFixture f;
        f.gun->damage = {10, 11};
        LivingBehaviour& trunk = f.AddPart("trunk", {.position = {0, 5}});
        LivingBehaviour& arm = f.AddPart("arm", {.position = {1, 0}, .balance = true});
        PhysicalBehaviour& cloth = f.AddTarget({.x = 2});
        LivingBehaviour& stranger = f.AddPart("stranger", {.position = {3, 0}});
        {
            Scene::BuildScope build(f.scene);
            auto& holder = trunk.gameObject().AddComponent<HumanoidBehaviour>();
            arm.gameObject().GetComponent<LivingPart>()->humanBeh = &holder;
            holder.wearedClothesColliders.emplace_back(cloth.gameObject().GetComponent<Collider>());
            auto& hand = arm.gameObject().AddComponent<HandBehaviour>();
            hand.hB = &holder;
            if (held) f.gun->grabbingHand = &hand;
        }
        f.gun->Shoot();
        EXPECT_EQ(arm.health, held ? 100 : 90);
        EXPECT_EQ(stranger.health, held ? 90 : 100);
    }
}

// Facing and size decide the direction of the shot, of the push and of the kick.
TEST(WeaponBehaviourTest, FacingPushAndRecoilFollowTheGunsXScale) {
    struct Case {
        float scale;
        float targetX;       // where the struck target stands
        float recoilFactor;  // gun speed along x over that of an unscaled gun
    };
    float unscaledKick = 0;
    for (const Case c : {Case{1, 3, 1}, Case{-1, -3, -1}, Case{0.4f, 3, 0}, Case{2, 3, 2}}) {
        SCOPED_TRACE(testing::Message() << "x-scale " << c.scale);
        WeaponFixture f;
        f.Aim(*f.gun, {0, 0}, c.scale);
        PhysicalBehaviour& struck = f.AddTarget({.x = c.targetX, .dynamic = true});
        PhysicalBehaviour& behind = f.AddTarget({.x = -c.targetX, .dynamic = true});
        f.gun->Shoot();
        f.Step();
        const float push = struck.rb->velocity().x;
        EXPECT_GT(push * c.targetX, 0) << "pushed away from the gun";
        EXPECT_EQ(behind.rb->velocity().x, 0);
        const float kick = f.gun->rb->velocity().x;
        if (c.scale == 1) {
            unscaledKick = kick;
            EXPECT_LT(kick, 0) << "kicked back, against the shot";
        } else {
            EXPECT_NEAR(kick, unscaledKick * c.recoilFactor, std::fabs(unscaledKick) * 0.05f);
        }
    }
}

TEST(WeaponBehaviourTest, WhilePausedNoStreakFliesButTheShotStillHurts) {
    WeaponFixture f;
    f.gun->ammoType = AmmoType::Tracer;
    f.gun->radius = {{3, 3}};
    LivingBehaviour& part = f.AddPart("part", {.position = {3, 0}});
    f.scene.time().timeScale = 0;
    f.gun->Shoot();
    EXPECT_TRUE(f.StreakEnds().empty());
    EXPECT_LT(part.health, 100);
    EXPECT_FALSE(part.woundBehaviour->paintedPixels.empty());
}

TEST(WeaponBehaviourTest, CooldownLetsOneActivationThroughUntilItEnds) {
    WeaponFixture f;
    f.gun->ammoType = AmmoType::Tracer;
    f.gun->cooldown = 0.1f;
    f.gun->Interact();
    f.gun->Interact();
    EXPECT_EQ(f.StreakEnds().size(), 1u);
    f.Frames(0.12f);
    f.gun->Interact();
    EXPECT_EQ(f.StreakEnds().size(), 2u);
}

TEST(WeaponBehaviourTest, DestroyOnShootBreaksWithOneHitWhateverTheDamage) {
    WeaponFixture f;
    f.gun->destructionDamage.clear();
    PhysicalBehaviour& target = f.AddTarget({.breakable = true, .destructionHealth = 1000});
    Ref<DestructionBehaviour> breakable = target.destruction;
    breakable->destroyOnShoot = true;
    f.gun->Shoot();
    f.Frames(0.05f);
    EXPECT_TRUE(!breakable || breakable->isDestructed) << "broken, and gone with its object";
}

TEST(WeaponBehaviourTest, DestructionDamageFallsWithTheDistanceFromTheGun) {
    WeaponFixture f;
    f.gun->destructionDamage = {40, 41};
    PhysicalBehaviour& target = f.AddTarget({.x = 4, .breakable = true});
    f.gun->Shoot();
    f.Frames(0.05f);
    EXPECT_NEAR(target.destruction->destructionHealth, 100 - 40 / 4.0f, 1e-3f);
}

TEST(WeaponBehaviourTest, SceneryShowsItsHitEffectAndLetsThePelletOn) {
    WeaponFixture f;
    Templates::Register("Test/Scenery Hit", [](Scene& scene) -> GameObject& {
        return scene.CreateObject("Scenery Hit");
    });
    {
        Scene::BuildScope build(f.scene);
        GameObject& wall = f.scene.CreateObject("Wall");
        wall.transform().SetPosition({2, 0});
        wall.AddComponent<BoxCollider>().SetSize({0.2f, 2});
        wall.AddComponent<HitParticle>().particle = "Test/Scenery Hit";
    }
    LivingBehaviour& part = f.AddPart("part", {.position = {4, 0}});
    f.gun->damage = {10, 11};
    f.gun->Shoot();
    GameObject* effect = f.scene.Find("Scenery Hit");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().position().x, 1.9f, 1e-3f);
    EXPECT_EQ(part.health, 90);
}

// Every pellet of an activation hurts and wounds the part it strikes, but the part shows its
// bursts (its own hit effect, the creature's hit effect, the juice) once per activation: six
// pellets show as many as one, and the next activation shows them again.
TEST(WeaponBehaviourTest, PelletsOfOneActivationShowEachPartsBurstsOnce) {
    static int bursts = 0;
    Templates::Register("Test/Burst", [](Scene& scene) -> GameObject& {
        ++bursts;
        return scene.CreateObject("Burst");
    });
    int burstsOfOnePellet = 0, paintedByOnePellet = 0;
    for (const int pellets : {1, 6}) {
        SCOPED_TRACE(testing::Message() << pellets << " pellets");
        WeaponFixture f;
        f.gun->bulletsCount = pellets;
        f.gun->maxSpreadAngle = 8;
        f.gun->damage = {10, 11};
        f.gun->radius = {{2, 2}};
        LivingBehaviour& part = f.AddPart("part", {.position = {3, 0}});
        part.hitParticle = "Test/Burst";
        part.woundBehaviour->woundParticle = "Test/Burst";
        part.physicalBehaviour->hitParticle = "Test/Burst";
        bursts = 0;
        f.gun->Shoot();
        EXPECT_EQ(part.health, 100 - 10 * pellets);
        const int painted = static_cast<int>(part.woundBehaviour->paintedPixels.size());
        if (pellets == 1) {
            burstsOfOnePellet = bursts;
            paintedByOnePellet = painted;
            EXPECT_GE(bursts, 3);
        } else {
            EXPECT_EQ(bursts, burstsOfOnePellet);
            EXPECT_GT(painted, paintedByOnePellet) << "each pellet paints its wound";
        }
        const int before = bursts;
        f.gun->Shoot();
        EXPECT_GT(bursts, before) << "a new activation bursts again";
    }
}

TEST(WeaponBehaviourTest, IncendiaryRoundsSetWhatTheyHitAlight) {
    WeaponFixture f;
    f.gun->ammoType = AmmoType::Incendiary;
    PhysicalBehaviour& target = f.AddTarget();
    FireDamage* fire = nullptr;
    {
        Scene::BuildScope build(f.scene);
        fire = &target.gameObject().AddComponent<FireDamage>();
    }
    target.fireDamage = fire;
    f.gun->Shoot();
    f.Step();
    EXPECT_TRUE(fire->isBurning);
}

TEST(WeaponBehaviourTest, ExplosiveRoundsBlastWhereTheyStrike) {
    for (const AmmoType ammo : {AmmoType::Default, AmmoType::Explosive}) {
        SCOPED_TRACE(AmmoTypeName(ammo));
        WeaponFixture f;
        f.gun->ammoType = ammo;
        f.gun->damage = {0, 1};  // the pellet itself does no harm
        f.gun->createWound = false;
        LivingBehaviour& hit = f.AddPart("hit", {.position = {3, 0}});
        f.gun->Shoot();
        f.Step();
        EXPECT_EQ(hit.health < 100, ammo == AmmoType::Explosive);
    }
}

TEST(WeaponBehaviourTest, ShockRoundsShockTheWholeCreatureAsWellAsHurtingThePartHit) {
    WeaponFixture f;
    f.gun->ammoType = AmmoType::Shock;
    f.gun->damage = {10, 11};
    LivingBehaviour& hit = f.AddPart("hit", {.position = {3, 0}});
    LivingBehaviour& other = f.AddPart("other", {.position = {3, 3}});
    f.Connect(other, hit);
    f.gun->Shoot();
    EXPECT_EQ(hit.health, 80) << "the round and the shock";
    EXPECT_EQ(other.health, 90) << "the shock alone";
}

TEST(WeaponBehaviourTest, EveryParticleOfAGroundHitStartsWhereTheRoundStruck) {
    WeaponFixture f;
    const Vec2 struck{6, 4};
    GameObject* hit = f.scene.Instantiate(kGroundHitTemplate, struck, 0);
    ASSERT_NE(hit, nullptr);
    std::vector<ParticleSystem*> emitters;
    f.scene.FindObjectsOfType(emitters);
    int particles = 0;
    for (ParticleSystem* emitter : emitters)
        for (const auto& particle : emitter->particles()) {
            ++particles;
            const Vec2 at = emitter->main.simulationSpace == SimulationSpace::Local
                                ? emitter->transform().TransformPoint(particle.position)
                                : particle.position;
            EXPECT_LT((at - struck).Length(), 0.2f) << emitter->gameObject().name;
        }
    EXPECT_GT(particles, 0);
}

}  // namespace
}  // namespace qb::test
