/*
 * Injects syringe effects into a small jointed creature and checks what they do to its parts over
 * time. Patient builds the creature; its Inject sets up an effect on a throwaway object, has it
 * copied onto a part and destroys the original, so whatever happens next comes from the copy. The
 * tests then run frames, often stopping just before and just after the moment an effect is due.
 * Many inject one part and look at another, since most of these effects must reach the whole
 * creature.
 */
#include "creatures/syringe_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "creature_fixture.h"
#include "creatures/acid_growth.h"
#include "creatures/grape_fruit_spider.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/patrol_zombie.h"
#include "creatures/pumped_up_creature.h"
#include "creatures/virus_syringe.h"
#include "platform/core/templates.h"

namespace qb::test {
namespace {

// A creature of three parts (body - arm - hand) with its HumanoidBehaviour on the body, and a
// syringe item: a plain object that carries the effect to inject.
struct Patient {
    // Declared first because members are initialised in declaration order and the references below
    // are bound by calls to f.AddPart.
    CreatureFixture f;
    LivingBehaviour& body;
    LivingBehaviour& arm;
    LivingBehaviour& hand;
    HingeJoint* wrist = nullptr;
    HumanoidBehaviour* humanoid = nullptr;

    explicit Patient(float health = 100)
        : body(f.AddPart("Body", {.position = {0, 0}, .health = health, .balance = true})),
          arm(f.AddPart("Arm", {.position = {1.2f, 0}, .health = health, .balance = true})),
          hand(f.AddPart("Hand", {.position = {2.4f, 0}, .health = health, .balance = true})) {
        {
            Scene::BuildScope build(f.scene);
            f.Connect(arm, body);
            wrist = &f.Connect(hand, arm);
            // Limits start switched on so that bone removal can be seen to switch them off.
            wrist->SetUseLimits(true);
            humanoid = &body.gameObject().AddComponent<HumanoidBehaviour>();
            // This order fixes the part numbers: 0 is the body, 1 the arm and 2 the hand. The
            // swelling test picks its parts by them.
            for (LivingBehaviour* part : {&body, &arm, &hand}) {
                LivingPart& muscle = *part->gameObject().GetComponent<LivingPart>();
                muscle.humanBeh = humanoid;
                muscle.partConnection = &part->gameObject();
                humanoid->bodyPartsBeh.emplace_back(muscle);
            }
            humanoid->mainLivingBehaviour = &body;
            humanoid->mainLivingPart = body.gameObject().GetComponent<LivingPart>();
            humanoid->animations.resize(10);
            // The maximum is 100 whatever health the parts start with, so a patient built with 120
            // begins above it.
            for (LivingBehaviour* part : {&body, &arm, &hand}) part->maxHealth = 100;
        }
        f.scene.Frame(1.0f / 50);
    }
    std::vector<LivingBehaviour*> Parts() { return {&body, &arm, &hand}; }

    // Injects T (set up by `setUp`) from a fresh syringe into `part`, then destroys the syringe
    // so that only the copy is left to act.
    template <class T>
    T& Inject(LivingBehaviour& part, const std::function<void(T&)>& setUp = {}) {
        GameObject* syringe = nullptr;
        T* effect = nullptr;
        {
            Scene::BuildScope build(f.scene);
            syringe = &f.scene.CreateObject("Syringe");
            effect = &syringe->AddComponent<T>();
            // Settings must be in place before InjectInto, because the copy takes them over there
            // and the syringe is destroyed right after.
            if (setUp) setUp(*effect);
        }
        T& injected = static_cast<T&>(effect->InjectInto(part.gameObject()));
        f.scene.Destroy(*syringe);
        return injected;
    }
};

TEST(SyringeEffects, HealingRevivesADeadCreatureOneOrTwoSecondsLater) {
    // The delay varies at random between one and two seconds, so several seeds are tried; the
    // checks at 0.9 s and 2.1 s enclose the whole range.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Patient p;
        p.f.scene.random().Seed(seed);
        for (LivingBehaviour* part : p.Parts()) part->Damage(100, false, false);
        ASSERT_TRUE(p.body.isDead);
        p.Inject<HealingSyringe>(p.hand);
        p.f.Frames(0.9f);
        EXPECT_TRUE(p.body.isDead) << "not before the first second";
        p.f.Frames(1.2f);
        for (LivingBehaviour* part : p.Parts()) {
            EXPECT_FALSE(part->isDead) << part->gameObject().name << " seed " << seed;
            EXPECT_FLOAT_EQ(part->health, 100);
        }
    }
}

TEST(SyringeEffects, PoisonTakesOneHundredFiftyFromEveryPartAndAdrenalineDividesIt) {
    struct Case {
        bool adrenaline;
        float health;
        float left;
    };
    // Without adrenaline the 150 exceeds the 100 health, which stops at 0. With it the loss is 150
    // / 1.5 = 100, so 120 leaves 20 and the parts live.
    for (const Case c : {Case{false, 100, 0}, Case{true, 120, 20}}) {
        Patient p(c.health);
        // Adrenaline goes in first so that its divider is in force when the poison starts, and
        // through a different part, so both effects have to spread.
        if (c.adrenaline) p.Inject<AdrenalineSyringe>(p.arm);
        p.Inject<PoisonSyringe>(p.body);
        p.f.Frames(2.1f);
        for (LivingBehaviour* part : p.Parts()) {
            EXPECT_NEAR(part->health, c.left, 1e-3f) << part->gameObject().name;
            EXPECT_EQ(part->isDead, c.left == 0);
        }
    }
}

TEST(SyringeEffects, SeparatingTearsTheJointOfThePartItEnters) {
    Patient p;
    p.Inject<SeparatingSyringe>(p.hand);
    p.f.Frames(0.4f);
    EXPECT_NE(p.wrist, nullptr);
    EXPECT_FALSE(p.hand.isDead) << "not before half a second";
    p.f.Frames(0.2f);
    EXPECT_TRUE(p.hand.isDead);
    // Looks the joint up again, since the raw wrist pointer does not turn null when the joint is
    // torn.
    EXPECT_EQ(p.hand.gameObject().GetComponent<HingeJoint>(), nullptr) << "the wrist tore";
    EXPECT_FALSE(p.arm.isDead);

    // The body hangs on no joint of its own: nothing to tear.
    p.Inject<SeparatingSyringe>(p.body);
    p.f.Frames(1);
    EXPECT_FALSE(p.body.isDead);
    // The joint between arm and body sits on the arm, so an injection into the body must leave it
    // whole.
    EXPECT_NE(p.arm.gameObject().GetComponent<HingeJoint>(), nullptr);
}

// Each delayed effect: nothing before its delay, its whole-body effect just after.
TEST(SyringeEffects, DelayedEffectsActAfterTheirDelayOnTheWholeBody) {
    struct Case {
        const char* name;
        float delay;
        std::function<void(Patient&)> inject;
        std::function<bool(Patient&)> acted;
    };
    auto allParts = [](Patient& p, const std::function<bool(LivingBehaviour&)>& test) {
        for (LivingBehaviour* part : p.Parts())
            if (!test(*part)) return false;
        return true;
    };
    // All five cases inject the hand. Bone removal must also kill the arm, and knockout is read
    // from the body, so those effects have to travel; the zombie case looks at the hand alone.
    const std::vector<Case> cases = {
        {"bone removal", 1, [](Patient& p) { p.Inject<BoneRemovalSyringe>(p.hand); },
         [](Patient& p) { return p.arm.isDead && p.hand.isDead && !p.wrist->useLimits(); }},
        {"freezing", 0.5f, [](Patient& p) { p.Inject<FreezingSyringe>(p.hand); },
         [](Patient& p) { return p.wrist->useMotor(); }},
        {"fireproof", 0.1f,
         [](Patient& p) {
             p.Inject<InvulnerabilitySyringe>(p.hand, [](auto& e) { e.isFireproof = true; });
         },
         [&](Patient& p) {
             return allParts(p, [](LivingBehaviour& l) { return l.isFireproof && !l.isImmortal; });
         }},
        {"knockout virus", 1.01f,
         [](Patient& p) {
             p.Inject<VirusSyringe>(p.hand, [](auto& e) { e.virusType = VirusType::Knockout; });
         },
         [](Patient& p) { return p.body.gameObject().GetComponent<LivingPart>()->isKnockout; }},
        {"zombie virus", 1.01f,
         [](Patient& p) {
             p.Inject<VirusSyringe>(p.hand, [](auto& e) { e.virusType = VirusType::Zombie; });
         },
         [](Patient& p) { return p.hand.isZombie; }},
    };
    for (const Case& c : cases) {
        Patient p;
        c.inject(p);
        // Stops 0.06 s short of the delay, then goes 0.04 s past it: for freezing, the checks fall
        // at 0.44 s and 0.54 s.
        p.f.Frames(c.delay - 0.06f);
        EXPECT_FALSE(c.acted(p)) << c.name << " acted early";
        p.f.Frames(0.1f);
        EXPECT_TRUE(c.acted(p)) << c.name;
    }
}

TEST(SyringeEffects, ZombieVirusInAZombieDoesNothing) {
    Patient p;
    for (LivingBehaviour* part : p.Parts()) {
        part->isZombie = true;
        // Health of 40 is neither full nor zero, so healing and damage would both show.
        part->health = 40;
    }
    p.Inject<VirusSyringe>(p.arm, [](auto& e) { e.virusType = VirusType::Zombie; });
    p.f.Frames(2);
    for (LivingBehaviour* part : p.Parts()) EXPECT_FLOAT_EQ(part->health, 40);
}

TEST(SyringeEffects, AnEffectOnTheSyringeItemItselfIsInert) {
    CreatureFixture f;
    LivingBehaviour& prop = f.AddPart("Prop", {.withBone = false});
    {
        Scene::BuildScope build(f.scene);
        // These are added directly, without InjectInto, as an effect lies on its syringe. Three
        // seconds outlasts the poison, bone removal and virus delays used above, so an effect that
        // had started would show.
        prop.gameObject().AddComponent<PoisonSyringe>();
        prop.gameObject().AddComponent<BoneRemovalSyringe>();
        prop.gameObject().AddComponent<VirusSyringe>();
    }
    f.Frames(3);
    EXPECT_FLOAT_EQ(prop.health, 100);
}

TEST(SyringeEffects, AnInjectedCopyHoldsItsSettingsAsValues) {
    Patient p;
    GameObject* needleTip = nullptr;
    {
        Scene::BuildScope build(p.f.scene);
        needleTip = &p.f.scene.CreateObject("Needle tip");
        needleTip->transform().SetPosition({2.5f, 0.2f});
    }
    auto& virus = p.Inject<VirusSyringe>(p.hand, [&](VirusSyringe& e) {
        e.enterPoint = needleTip;
        e.knockoutTime = {3, 4};
    });
    // With the tip gone the copy's reference is null, yet EntryPosition still gives (2.5, 0.2)
    // from what it stored at injection. No frame runs in between, so the hand has not moved
    // either.
    p.f.scene.Destroy(*needleTip);
    EXPECT_TRUE(virus.enterPoint.IsNull());
    EXPECT_EQ(virus.knockoutTime[0], 3);
    EXPECT_NEAR(virus.EntryPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(virus.EntryPosition().y, 0.2f, 1e-4f);
    auto& adrenaline = p.Inject<AdrenalineSyringe>(p.body, [](auto& e) { e.damageDivider = 4; });
    EXPECT_FLOAT_EQ(adrenaline.damageDivider, 4);
    // The body was injected, yet the hand has the divider at once, before another frame runs.
    EXPECT_FLOAT_EQ(p.hand.damageDivider, 4);
}

TEST(AcidGrowth, GrowsToTheChosenVariationOnlyWithinTheLimit) {
    struct Case {
        float variation;
        float afterHalfSecond;  // scale 0.5 s into the growth
        float end;
    };
    for (const Case c : {Case{0.2f, 1.1f, 1.2f}, Case{0.5f, 1, 1}}) {
        Patient p;
        // A single variation leaves nothing to chance. Growth by 0.2 takes about a second, so the
        // scale is 1.1 halfway and 1.2 at the end; 0.5 goes beyond the limit and the scale stays
        // 1.
        p.Inject<AcidGrowth>(p.arm, [&](AcidGrowth& e) { e.growthVariations = {c.variation}; });
        p.f.Frames(AcidGrowth::kStartDelay + 0.5f);
        EXPECT_NEAR(p.arm.transform().localScale().x, c.afterHalfSecond, 0.03f) << c.variation;
        p.f.Frames(0.6f);
        EXPECT_NEAR(p.arm.transform().localScale().x, c.end, 0.03f) << c.variation;
        p.f.Frames(1);
        EXPECT_NEAR(p.arm.transform().localScale().y, c.end, 0.03f) << "then it stops";
    }
}

TEST(PumpedUpCreature, SwellsTheListedPartsInOrder) {
    Patient p;
    p.Inject<PumpedUpCreature>(p.body, [](PumpedUpCreature& e) {
        // Each entry is a part number and a scale: first the hand to 1.5, then the arm to 2. The
        // hand changes at about 2 s and the arm within the next second; the body is not listed and
        // keeps its size.
        e.mutatedParts = {{2, 1.5f}, {1, 2}};
        e.mutatingCooldown = {1, 2};
    });
    p.f.Frames(1.9f);
    EXPECT_FLOAT_EQ(p.hand.transform().localScale().x, 1);
    p.f.Frames(0.2f);
    EXPECT_FLOAT_EQ(p.hand.transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(p.arm.transform().localScale().y, 1);
    p.f.Frames(1);
    EXPECT_FLOAT_EQ(p.arm.transform().localScale().y, 2);
    EXPECT_FLOAT_EQ(p.body.transform().localScale().x, 1);
}

TEST(GrapeFruitSpider, BurstsIntoItsSpiderFormOnlyFromTheMainPart) {
    Templates::Register("Test Spider", [](Scene& scene) -> GameObject& {
        return scene.CreateObject("Test Spider");
    });
    auto spiders = [](Scene& scene) {
        int count = 0;
        // An object queued for destruction can still be in the scene's list, so it is left out of
        // the count.
        for (auto& object : scene.objects())
            if (object->name == "Test Spider" && !object->isDestroyQueued()) ++count;
        return count;
    };
    for (bool mainPart : {false, true}) {
        Patient p;
        for (LivingBehaviour* part : p.Parts())
            part->gameObject().GetComponent<LivingPart>()->spiderVariant = "Test Spider";
        p.Inject<GrapeFruitSpider>(mainPart ? p.body : p.arm);
        p.f.Frames(GrapeFruitSpider::kHopDelay + GrapeFruitSpider::kBurstDelay + 0.1f);
        EXPECT_EQ(spiders(p.f.scene), mainPart ? 1 : 0);
        EXPECT_EQ(p.body.isDead, mainPart);
        // Only the run that injects the arm demands that the arm survive.
        EXPECT_FALSE(p.arm.isDead && !mainPart);
    }
}

TEST(PatrolZombie, TurnsTowardALivingCreatureBehindIt) {
    for (bool controlled : {false, true}) {
        Patient zombie;
        // The prey stands at x = -4 while the zombie's body starts at 0 with facing 1, so the prey
        // is behind it and turning gives -1.
        LivingBehaviour& prey = zombie.f.AddPart("Prey", {.position = {-4, 0}, .balance = true});
        HumanoidController* controller = nullptr;
        if (controlled) {
            Scene::BuildScope build(zombie.f.scene);
            controller =
                &zombie.f.scene.CreateObject("Controller").AddComponent<HumanoidController>();
        }
        zombie.f.scene.Frame(1.0f / 50);
        // Puts the zombie's own creature under player control, which must keep it from turning by
        // itself.
        if (controller) controller->humanBehaviour = zombie.humanoid;
        ASSERT_EQ(zombie.humanoid->facing(), 1);
        zombie.Inject<PatrolZombie>(zombie.body);
        zombie.f.Frames(PatrolZombie::kWakeSeconds + 0.1f);
        EXPECT_EQ(zombie.humanoid->facing(), controlled ? 1 : -1) << "controlled " << controlled;
        (void)prey;
    }
}

}  // namespace
}  // namespace qb::test
