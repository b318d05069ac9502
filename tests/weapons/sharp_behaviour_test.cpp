// Blades sticking in what they strike: the speed it takes, the lock after the sharpness time
// (and none while dragged), one joint per body skewered, coming out when pulled back out of the
// target's trigger, never stabbing the holder, letting go of what it never entered, and the exit
// wound where the tip comes out.
#include <gtest/gtest.h>

#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "platform/core/late_bound.h"
#include "sharp_fixture.h"
#include "world/thing.h"
#include "world/world_links.h"

namespace qb::test {
namespace {

// Frames until the blade is stuck in something (at most `seconds`).
bool RunUntilStuck(SharpFixture& f, SharpBehaviour& blade, float seconds = 1) {
    for (float t = 0; t < seconds; t += 1.0f / 50) {
        f.scene.Frame(1.0f / 50);
        if (!blade.jointsList.empty()) return true;
    }
    return false;
}

struct SpeedCase {
    float speed;  // units/s along the blade, threshold 1
    bool pierces;
};

class SharpSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(SharpSpeed, PiercesWoundsAndDamagesOnlyFromTheThreshold) {
    SharpFixture f;
    LivingBehaviour& part = f.AddTargetPart(1);
    SharpBehaviour& blade = f.AddBlade();
    f.Throw(blade, GetParam().speed);
    f.Frames(1);
    const bool pierced = GetParam().pierces;
    EXPECT_EQ(blade.jointsList.size(), pierced ? 1u : 0u);
    EXPECT_EQ(SharpFixture::ConnectorOf(part).sharpConnected, pierced);
    EXPECT_EQ(part.health < 100, pierced);
    // A stuck blade is inside the part: its collider no longer meets the part's.
    EXPECT_EQ(blade.TipPosition().x > 0.55f, pierced);
}

INSTANTIATE_TEST_SUITE_P(Throws, SharpSpeed,
                         testing::Values(SpeedCase{0.5f, false}, SpeedCase{3, true}));

class SharpLock : public testing::TestWithParam<bool> {};  // dragged

TEST_P(SharpLock, LocksAfterItsSharpnessTimeUnlessDragged) {
    SharpFixture f;
    f.AddTargetPart(1);
    SharpBehaviour& blade = f.AddBlade();
    PhysicalBehaviour* own = blade.physicalBehaviour.Get();
    const bool dragged = GetParam();
    LateBoundOverride drag(WorldLinks::draggedObject,
                           [&]() -> PhysicalBehaviour* { return dragged ? own : nullptr; });
    f.Throw(blade, 3);
    ASSERT_TRUE(RunUntilStuck(f, blade));
    EXPECT_FALSE(blade.IsLocked()) << "free to slide before its sharpness time";
    f.Frames(0.8f);  // past the longest sharpness time, 0.7 s
    EXPECT_EQ(blade.IsLocked(), !dragged);
}

INSTANTIATE_TEST_SUITE_P(Held, SharpLock, testing::Bool());

TEST(SharpBehaviourTest, PulledBackOutOfTheTriggerComesOutAndCollidesAgain) {
    SharpFixture f;
    LivingBehaviour& part = f.AddTargetPart(1);
    SharpBehaviour& blade = f.AddBlade();
    blade.sharpnessLimit = {10, 10};  // stays free for the pull
    f.Throw(blade, 3);
    ASSERT_TRUE(RunUntilStuck(f, blade));
    f.Frames(0.2f);
    ASSERT_EQ(blade.jointsList.size(), 1u) << "a blade sliding inside stays stuck";
    auto* solid = part.gameObject().GetComponent<BoxCollider>();
    PhysicsWorld& physics = f.scene.System<PhysicsWorld>();
    EXPECT_TRUE(physics.IsIgnoringCollision(*solid, *blade.bladeCollider.Get()));
    for (int i = 0; i < 100 && !blade.jointsList.empty(); ++i) {
        f.Throw(blade, -2);
        f.scene.Frame(1.0f / 50);
    }
    EXPECT_TRUE(blade.jointsList.empty());
    EXPECT_FALSE(SharpFixture::ConnectorOf(part).sharpConnected);
    EXPECT_FALSE(physics.IsIgnoringCollision(*solid, *blade.bladeCollider.Get()));
    f.scene.Frame(1.0f / 50);
    std::vector<SliderJoint*> joints;
    blade.gameObject().GetComponents<SliderJoint>(joints);
    EXPECT_TRUE(joints.empty()) << "the joint is gone";
}

TEST(SharpBehaviourTest, SpearThroughTwoBodiesKeepsOneJointEachAndLosesOnlyTheOnePulledOutOf) {
    SharpFixture f;
    LivingBehaviour& near = f.AddTargetPart(0.7f, 8);
    LivingBehaviour& far = f.AddTargetPart(1.05f, 8);
    SharpBehaviour& spear = f.AddBlade({{0, 0}, 1.0f, {-0.8f, 0.8f}});
    spear.sharpnessLimit = {10, 10};
    f.Throw(spear, 4);
    f.Frames(0.5f);
    ASSERT_EQ(spear.jointsList.size(), 2u);
    EXPECT_TRUE(SharpFixture::ConnectorOf(near).sharpConnected);
    EXPECT_TRUE(SharpFixture::ConnectorOf(far).sharpConnected);
    for (int i = 0; i < 150 && spear.jointsList.size() == 2; ++i) {
        f.Throw(spear, -1);
        f.scene.Frame(1.0f / 50);
    }
    f.Throw(spear, 0);
    f.Frames(0.1f);
    ASSERT_EQ(spear.jointsList.size(), 1u);
    EXPECT_EQ(spear.connectedBodies[0].Get(), &SharpFixture::BodyOf(near));
    EXPECT_TRUE(SharpFixture::ConnectorOf(near).sharpConnected);
    EXPECT_FALSE(SharpFixture::ConnectorOf(far).sharpConnected);
}

class SharpHolder : public testing::TestWithParam<bool> {};  // the part is the holder's

TEST_P(SharpHolder, NeverStabsTheCreatureHoldingIt) {
    SharpFixture f;
    LivingBehaviour& part = f.AddTargetPart(1);
    SharpBehaviour& blade = f.AddBlade();
    GameObject& holderObject = f.scene.CreateObject("Holder");
    auto& holder = holderObject.AddComponent<HumanoidBehaviour>();
    holder.bodyParts.emplace_back(*part.gameObject().GetComponent<BoxCollider>());
    if (GetParam()) blade.connectedHumanoid = holder;
    f.Throw(blade, 3);
    f.Frames(1);
    EXPECT_EQ(blade.jointsList.empty(), GetParam());
    EXPECT_EQ(part.health == 100, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Held, SharpHolder, testing::Bool());

TEST(SharpBehaviourTest, AHandTakingABladeTellsItWhoHoldsItUntilLettingGo) {
    SharpFixture f;
    SharpBehaviour& blade = f.AddBlade();
    auto& thing = blade.gameObject().AddComponent<Thing>();
    auto& holder = f.scene.CreateObject("Holder").AddComponent<HumanoidBehaviour>();
    EXPECT_EQ(HandBehaviour::setSharpHolder(thing, &holder), &blade);
    EXPECT_EQ(blade.connectedHumanoid.Get(), &holder);
    HandBehaviour::setSharpHolder(thing, nullptr);
    EXPECT_EQ(blade.connectedHumanoid.Get(), nullptr);
    // Any other item is no blade.
    auto& box = f.scene.CreateObject("Box").AddComponent<Thing>();
    EXPECT_EQ(HandBehaviour::setSharpHolder(box, &holder), nullptr);
}

TEST(SharpBehaviourTest, ABladeThatNeverEnteredTheTriggerIsLetGoAtOnce) {
    SharpFixture f;
    PartOptions o;
    o.position = {1, 0};
    LivingBehaviour& part = f.AddPart("Part", o);
    auto& connector = part.gameObject().AddComponent<SharpConnector>();
    connector.createTrigger = false;
    // A trigger on the far side, away from where the blade strikes.
    auto& away = part.gameObject().AddComponent<BoxCollider>();
    away.SetTrigger(true);
    away.SetOffset({0.4f, 0});
    away.SetSize({0.1f, 0.1f});
    connector.trigger = away;
    SharpBehaviour& blade = f.AddBlade();
    f.Throw(blade, 3);
    f.Frames(1);
    EXPECT_TRUE(blade.jointsList.empty());
    EXPECT_FALSE(connector.sharpConnected);
    EXPECT_EQ(part.health, 100) << "a blade that merely touches does not cut";
    EXPECT_LT(blade.TipPosition().x, 0.55f) << "it collides with the part again";
}

class SharpExit : public testing::TestWithParam<bool> {};  // with an exit trigger

TEST_P(SharpExit, TipComingOutOfAPartPaintsOneExitWound) {
    SharpFixture f;
    LivingBehaviour& part = f.AddTargetPart(0.7f, 8);
    BladeOptions o;
    o.limits = {-0.8f, 0.8f};
    o.exitTrigger = GetParam();
    SharpBehaviour& blade = f.AddBlade(o);
    blade.sharpnessLimit = {10, 10};
    f.Throw(blade, 4);
    f.Frames(0.4f);
    ASSERT_EQ(blade.jointsList.size(), 1u);
    ASSERT_GT(blade.TipPosition().x, 0.9f) << "the tip went through";
    // The part is 8 pixels wide: the entry wound is on its left half, the exit on its right.
    int farSide = 0;
    for (PixelPos p : part.woundBehaviour->paintedPixels)
        if (p.x >= 6) ++farSide;
    EXPECT_EQ(farSide > 0, GetParam());
    if (GetParam()) {
        EXPECT_EQ(blade.bladeExitTrigger->exitedColliders.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Blades, SharpExit, testing::Bool());

}  // namespace
}  // namespace qb::test
