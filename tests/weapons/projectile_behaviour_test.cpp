// ProjectileBehaviour: a shell turns nose-first along its flight, sets its charge off once on
// impact and lets its trail go, removes itself after 4 s unless a launcher still holds it on a
// slider joint; and the placeholder charge pushes what is near and leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "ballistic_fixture.h"
#include "platform/physics/slider_joint.h"
#include "weapons/placeholder_charge.h"

namespace qb::test {
namespace {

TEST(Projectile, TurnsItsNoseAlongItsFlightUntilItStrikes) {
    for (bool upSide : {true, false}) {
        SCOPED_TRACE(upSide ? "nose up" : "nose right");
        BallisticFixture range;
        // Fired up and to the right: gravity bends the path, the nose follows it.
        BallisticWeaponBehaviour& launcher = range.AddGun(kTestShell, 3, {0, 0}, 40);
        range.Steps(1);
        launcher.Shoot();
        GameObject& shell = *launcher.lastFired.Get();
        shell.GetComponent<ProjectileBehaviour>()->upSide = upSide;
        for (int step = 0; step < 60; ++step) {
            range.Steps(1);
            const Vec2 velocity = shell.GetComponent<Rigidbody>()->velocity().Normalized();
            const Vec2 nose = upSide ? shell.transform().up() : shell.transform().right();
            // The nose is set before each step, the velocity read after it: a step's turn apart.
            EXPECT_GT(Dot(nose, velocity), 0.99f) << "step " << step;
        }
    }
}

TEST(Projectile, GoesOffOnceOnItsFirstContactAndLetsItsTrailGo) {
    BallisticFixture range;
    {
        Scene::BuildScope build(range.scene);
        GameObject& wall = range.scene.CreateObject("Wall");
        wall.transform().SetPosition({3, 0});
        wall.AddComponent<Rigidbody>().SetBodyType(BodyType::Static);
        wall.AddComponent<BoxCollider>().SetSize({0.2f, 10});
    }
    BallisticWeaponBehaviour& launcher = range.AddGun(kTestShell, 3);
    range.Steps(1);
    launcher.Shoot();
    GameObject& shell = *launcher.lastFired.Get();
    auto& projectile = *shell.GetComponent<ProjectileBehaviour>();
    ParticleSystem* trail = projectile.particlesList.front().Get();
    range.Steps(100);  // strikes the wall, bounces off and falls onto the floor

    EXPECT_LT(shell.transform().position().y, -4);
    EXPECT_TRUE(projectile.isCollided);
    EXPECT_EQ(shell.GetComponent<CountingCharge>()->count, 1);
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->isDetached());
    EXPECT_FALSE(trail->main.loop);
    EXPECT_FALSE(trail->transform().IsChildOf(shell.transform()));
}

TEST(Projectile, RemovesItselfAfterFourSecondsUnlessStillLoaded) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "held on a slider joint" : "loose");
        BallisticFixture range;
        range.NoGravity();
        BallisticWeaponBehaviour& launcher = range.AddGun(kTestShell, 0);  // stays where fired
        range.Steps(1);
        launcher.Shoot();
        Ref<GameObject> shell = launcher.lastFired;
        shell->GetComponent<ProjectileBehaviour>()->deletingByTime = true;
        if (loaded) shell->AddComponent<SliderJoint>();
        range.Steps(195);  // 3.9 s
        ASSERT_TRUE(shell);
        range.Steps(10);
        EXPECT_EQ(static_cast<bool>(shell), loaded);
        const auto& history = range.registry->allObjects;
        EXPECT_EQ(history.size(), loaded ? 1u : 0u) << "the registry forgets a removed shell";
    }
}

TEST(PlaceholderCharge, PushesWhatIsNearOutwardAndLeaves) {
    BallisticFixture range;
    range.NoGravity();
    auto addBox = [&](Vec2 at) -> Rigidbody& {
        Scene::BuildScope build(range.scene);
        GameObject& box = range.scene.CreateObject("Box");
        box.transform().SetPosition(at);
        auto& body = box.AddComponent<Rigidbody>();
        box.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f});
        return body;
    };
    Rigidbody& near = addBox({1, 0});
    Rigidbody& far = addBox({5, 0});
    GameObject* charge = nullptr;
    {
        Scene::BuildScope build(range.scene);
        charge = &range.scene.CreateObject("Charge");
        charge->AddComponent<PlaceholderCharge>().radius = 2;
    }
    range.Steps(1);
    charge->GetComponent<PlaceholderCharge>()->Interact();
    charge->GetComponent<PlaceholderCharge>()->Interact();  // once only
    const float pushed = near.velocity().x;
    EXPECT_GT(pushed, 0) << "pushed away from the charge";
    EXPECT_NEAR(near.velocity().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(far.velocity().x, 0);
    Ref<GameObject> spent(charge);
    range.Steps(1);
    EXPECT_FALSE(spent);
    // A single push: 10 N·s fading halfway at 1 of 2 units, on a 1 kg box.
    EXPECT_NEAR(pushed, 5, 0.5f);
}

}  // namespace
}  // namespace qb::test
