// The fruit humanoids are hurt, die and get up the way a player expects: a fall hurts from the
// first touch on, a dead body folds up, every lying pose and every push ends standing again
// soon, a jump lands on the feet with the arms down, and the grape hops where it is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/creatures/fruit_animations.h"
#include "creature_world.h"
#include "creatures/humanoid_controller.h"
#include "creatures/living_behaviour.h"
#include "platform/physics/rigidbody.h"

namespace qb::test {
namespace {

const std::vector<FruitBodyPlan>& Fruits() {
    static const std::vector<FruitBodyPlan> fruits = {ApplePlan(), OrangePlan(), LemonPlan(),
                                                      WatermelonPlan()};
    return fruits;
}

bool Standing(CreatureWorld& world, HumanoidBehaviour& human, const FruitBodyPlan& plan) {
    LivingPart& main = *human.mainLivingPart.Get();
    return Tilt(human) < 25 && Tilt(main) < 25 &&
           world.Part(human, "Head").transform().position().y > 1.3f * plan.scale &&
           !main.isKnockout && !main.isTryingGetUp && human.isGrounded;
}

float HealthLost(HumanoidBehaviour& human) {
    float lost = 0;
    for (auto& part : human.bodyPartsBeh)
        lost += part->living()->maxHealth - part->living()->health;
    return lost;
}

// Runs `seconds` and tells whether the creature stood by `within` and still stands at the end.
bool StandsWithin(CreatureWorld& world, HumanoidBehaviour& human, const FruitBodyPlan& plan,
                  float within, float seconds, float* lastDown) {
    *lastDown = 0;
    for (float t = 0; t < seconds; t += 0.1f) {
        world.Run(0.1f);
        if (!Standing(world, human, plan)) *lastDown = t;
    }
    return *lastDown < within;
}

TEST(FruitRecovery, AFallKnocksOutAndHurtsFromTheFirstTouchOn) {
    for (const FruitBodyPlan& plan : {ApplePlan(), WatermelonPlan()}) {
        float trunkLostBefore = 0;
        for (float height : {14.0f, 25.0f}) {
            CreatureWorld world;
            HumanoidBehaviour& human = world.Spawn(plan, 0, height);
            world.Run(std::sqrt(2 * height / 9.81f) + 0.5f);
            SCOPED_TRACE(plan.name + " dropped from " + std::to_string(height));
            EXPECT_TRUE(human.mainLivingPart->isKnockout);
            // The trunk takes the landing too, not only the legs that touch first, and the
            // more the longer the fall.
            float trunkLost = 0;
            for (const char* trunk : {"Upper Body", "Lower Body"}) {
                LivingBehaviour& living = *world.Part(human, trunk).living();
                EXPECT_LT(living.health, living.maxHealth) << trunk;
                trunkLost += living.maxHealth - living.health;
            }
            EXPECT_GT(trunkLost, trunkLostBefore);
            trunkLostBefore = trunkLost;
        }
    }
    // Set down on its feet, nothing happens.
    CreatureWorld world;
    HumanoidBehaviour& human = world.Spawn(ApplePlan());
    world.Run(3);
    EXPECT_EQ(human.mainLivingPart->knockoutStamp(), 0u);
    EXPECT_EQ(HealthLost(human), 0);
}

TEST(FruitRecovery, AKilledCreatureCrumplesAndGetsUpWhenRevived) {
    for (const FruitBodyPlan& plan : Fruits()) {
        for (float deadFor : {0.2f, 3.0f}) {  // revived still standing, or lying folded up
            SCOPED_TRACE(plan.name + " dead for " + std::to_string(deadFor) + " s");
            CreatureWorld world;
            HumanoidBehaviour& human = world.Spawn(plan);
            world.Run(1);
            LivingBehaviour& head = *human.mainLivingBehaviour.Get();
            head.Damage(head.health, false, false);
            world.Run(deadFor);
            if (deadFor > 1) {
                EXPECT_LT(world.Part(human, "Head").transform().position().y, 0.8f * plan.scale);
                EXPECT_GT(Tilt(human), 45);
            }
            for (auto& part : human.bodyPartsBeh) part->living()->Heal(1000);
            float lastDown = 0;
            EXPECT_TRUE(StandsWithin(world, human, plan, 10, 12, &lastDown))
                << "last down at " << lastDown << " s";
        }
    }
}

// Every lying pose (on the back, the front, the head, folded at the waist or the hips) and
// every kind of push ends with the creature standing within ten seconds.
TEST(FruitRecovery, FromEveryLyingPoseAndEveryPushItStandsWithinTenSeconds) {
    struct Case {
        const char* name;
        float lying;         // degrees turned when laid down limp; 0 stands
        int pose;            // animation held before going limp, -1 none
        const char* pushed;  // part pushed while standing
        Vec2 push;           // N·s per unit of the fruit's weight
    };
    const std::vector<Case> cases = {
        {"on its back", 90, -1, nullptr, {}},
        {"on its front", -90, -1, nullptr, {}},
        {"on its head", 180, -1, nullptr, {}},
        {"on its back, head low", 135, -1, nullptr, {}},
        {"on its front, head low", -135, -1, nullptr, {}},
        {"folded at the waist", 0, FruitAnimationIds::kBow, nullptr, {}},
        {"folded at the hips", 0, HumanoidBehaviour::kSitAnimation, nullptr, {}},
        {"chest pushed back", 0, -1, "Upper Body", {-200, 30}},
        {"chest pushed forward", 0, -1, "Upper Body", {200, 30}},
        {"hips pushed back", 0, -1, "Lower Body", {-250, 0}},
        {"shoved back hard", 0, -1, "Upper Body", {-300, 60}},
        {"shoved forward hard", 0, -1, "Upper Body", {300, 60}},
        {"legs swept", 0, -1, "Lower Leg Front", {150, 0}},
    };
    for (const FruitBodyPlan& plan : Fruits()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(plan.name + " " + c.name);
            CreatureWorld world;
            float height = c.lying == 0 ? -1 : (std::fabs(c.lying) > 100 ? 1.1f : 0.45f);
            HumanoidBehaviour& human =
                world.Spawn(plan, 0, height < 0 ? -1 : height * plan.scale, c.lying);
            LivingPart& main = *human.mainLivingPart.Get();
            if (c.lying != 0) {
                world.Run(kFrame);
                main.StartSequence(main.Knockout(1.5f));
            } else if (c.pose >= 0) {
                world.Run(1);
                human.SetAnimation(c.pose);
                world.Run(1.5f);
                main.StartSequence(main.Knockout(1.5f));
            } else {
                world.Run(1);
                world.Part(human, c.pushed).rb->AddImpulse(c.push * plan.mass);
            }
            float lastDown = 0;
            EXPECT_TRUE(StandsWithin(world, human, plan, 10, 12, &lastDown))
                << "last down at " << lastDown << " s";
        }
    }
}

TEST(FruitRecovery, AJumpLandsOnTheFeetWithTheArmsDownUnderControlOrNot) {
    for (bool controlled : {false, true}) {
        SCOPED_TRACE(controlled ? "controlled" : "on its own");
        CreatureWorld world;
        HumanoidController* controller = nullptr;
        {
            Scene::BuildScope build(world.scene);
            controller = &world.scene.CreateObject("Control").AddComponent<HumanoidController>();
        }
        HumanoidBehaviour& human = world.Spawn(ApplePlan());
        world.Run(1);
        if (controlled) human.SetHumanoidControl();
        ASSERT_EQ(static_cast<bool>(HumanoidController::isControlling), controlled);
        for (int jump = 0; jump < 5; ++jump) {
            if (controlled)
                controller->Jump();
            else
                human.Jump();
            world.Run(3.5f);
            EXPECT_TRUE(Standing(world, human, ApplePlan())) << "jump " << jump;
            EXPECT_EQ(human.mainLivingPart->knockoutStamp(), 0u) << "jump " << jump;
            for (const char* arm : {"Upper Arm Front", "Upper Arm Back"})
                EXPECT_LT(Tilt(world.Part(human, arm)), 30) << arm << ", jump " << jump;
            for (const char* arm : {"Lower Arm Front", "Lower Arm Back"})
                EXPECT_LT(Tilt(world.Part(human, arm)), 40) << arm << ", jump " << jump;
        }
    }
}

TEST(FruitRecovery, TheGrapeHopsWhereItIsToldToGo) {
    CreatureWorld world;
    GameObject* grape = nullptr;
    {
        Scene::BuildScope build(world.scene);
        grape = &BuildGrape(world.scene);
        grape->transform().SetPosition({0, 0.4f});
    }
    HumanoidBehaviour& human = *grape->GetComponentInChildren<HumanoidBehaviour>(true);
    world.Run(1);
    auto moved = [&](auto start, float seconds) {
        float from = human.transform().position().x;
        start();
        world.Run(seconds);
        return human.transform().position().x - from;
    };
    float walked = moved([&] { human.Walk(1); }, 3);
    EXPECT_GT(walked, 2);
    EXPECT_LT(moved([&] { human.Walk(-1); }, 3), -2);
    human.StopAnimation();
    world.Run(2);
    float ran = moved([&] { human.SetAnimation(HumanoidBehaviour::kRunAnimation); }, 3);
    EXPECT_LT(ran, -1.5f * walked) << "the run goes the way it faces, and farther";
    EXPECT_LT(Tilt(human), 20);
    EXPECT_EQ(human.mainLivingPart->knockoutStamp(), 0u);
}

}  // namespace
}  // namespace qb::test
