// The sandbox's edges: the land rises past both ends of the valley, so a creature running to
// the edge stays on the map, and a metal crate thrown far past the old edge either lands on the
// land or is removed at the world's floor, counted as removed, instead of falling for ever; a
// creature lost that way counts as killed.
#include <gtest/gtest.h>

#include <memory>

#include "common/statistics_manager.h"
#include "content/scenes/register_content.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/scene.h"
#include "platform/harness/scene_builders.h"
#include "platform/physics/rigidbody.h"
#include "world/world_floor.h"

namespace qb::test {
namespace {

constexpr int kOrangeStatistic = 2;

struct Sandbox {
    Sandbox() {
        RegisterContent();
        SceneBuilders::Build("sandbox", *scene);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) scene->Frame(1.0f / 60);
    }
    std::unique_ptr<Scene> scene = std::make_unique<Scene>("sandbox", 1);
};

TEST(SandboxEdges, ACreatureRunningToEitherEdgeStaysOnTheMap) {
    for (float side : {-1.0f, 1.0f}) {
        Sandbox sandbox;
        GameObject* root = sandbox.scene->Instantiate("Orange", {side * 50, 1.2f}, 0);
        ASSERT_NE(root, nullptr);
        HumanoidBehaviour& orange = *root->GetComponentInChildren<HumanoidBehaviour>(true);
        sandbox.Run(1);
        orange.Walk(static_cast<int>(side));
        orange.SetAnimation(HumanoidBehaviour::kRunAnimation);
        sandbox.Run(25);
        ASSERT_TRUE(orange.gameObject().activeInHierarchy());
        const Vec2 at = orange.transform().position();
        EXPECT_GT(at.y, -1.0f) << "side " << side;
        EXPECT_LT(std::abs(at.x), 70.0f) << "side " << side;
    }
}

TEST(SandboxEdges, AMetalCrateThrownFarPastTheEdgeLandsOrIsRemovedAtTheFloor) {
    struct Throw {
        float speed;
        bool lands;  // on the land past the valley, else off its far end
    };
    for (Throw t : {Throw{30, true}, Throw{100, false}}) {
        Sandbox sandbox;
        GameObject* box = sandbox.scene->Instantiate("Metal Crate", {40, 3}, 0);
        ASSERT_NE(box, nullptr);
        sandbox.Run(0.1f);
        Rigidbody* body = box->GetComponentInChildren<Rigidbody>();
        ASSERT_NE(body, nullptr);
        body->SetVelocity({t.speed, t.speed * 0.3f});
        Ref<GameObject> ref(body->gameObject());
        sandbox.Run(20);
        WorldFloor* floor = sandbox.scene->FindObjectOfType<WorldFloor>();
        ASSERT_NE(floor, nullptr);
        if (t.lands) {
            ASSERT_TRUE(ref) << "speed " << t.speed;
            EXPECT_GT(ref->transform().position().y, 0) << "speed " << t.speed;
            EXPECT_EQ(floor->removedCount, 0);
        } else {
            EXPECT_FALSE(ref) << "speed " << t.speed;
            EXPECT_EQ(floor->removedCount, 1);
        }
    }
}

TEST(SandboxEdges, ACreatureLostOffTheFarEndIsRemovedAndCountsAsKilled) {
    Sandbox sandbox;
    StatisticsManager& statistics = *StatisticsManager::Instance;
    const int killsBefore = statistics.GetValue(kOrangeStatistic);
    GameObject* root = sandbox.scene->Instantiate("Orange", {200, 20}, 0);
    ASSERT_NE(root, nullptr);
    Ref<HumanoidBehaviour> orange(*root->GetComponentInChildren<HumanoidBehaviour>(true));
    sandbox.Run(0.1f);
    for (auto& part : orange->bodyPartsBeh)
        if (part) part->gameObject().GetComponent<Rigidbody>()->SetVelocity({60, 0});
    sandbox.Run(12);
    EXPECT_FALSE(orange);
    EXPECT_EQ(statistics.GetValue(kOrangeStatistic), killsBefore + 1);
}

}  // namespace
}  // namespace qb::test
