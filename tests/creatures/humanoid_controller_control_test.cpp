// Player control of a creature: taking and giving back control, walking with the walk stick,
// the arm following the arm stick only while both of its axes are off centre, taking over a
// second creature, the per-arm use buttons and the camera follow.
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/humanoid_controller.h"
#include "humanoid_controller_fixture.h"

namespace qb::test {
namespace {

TEST(HumanoidControl, StartAndStopRaiseTheirEventsAndClearTheState) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    int started = 0, ended = 0;
    f.controller->onControlStarted.AddListener([&] { ++started; });
    f.controller->onControlEnded.AddListener([&] { ++ended; });

    c.humanoid->SetHumanoidControl();
    EXPECT_TRUE(HumanoidController::isControlling);
    EXPECT_EQ(f.controller->humanBehaviour.Get(), c.humanoid);
    ASSERT_EQ(f.controller->arms.size(), 1u);
    EXPECT_EQ(f.controller->arms[0].Get(), c.arm);
    EXPECT_TRUE(f.controller->controlPanel);
    EXPECT_EQ(started, 1);

    // The same creature's toggle gives control back.
    c.humanoid->SetHumanoidControl();
    EXPECT_FALSE(HumanoidController::isControlling);
    EXPECT_FALSE(f.controller->humanBehaviour);
    EXPECT_TRUE(f.controller->arms.empty());
    EXPECT_FALSE(f.controller->controlPanel);
    EXPECT_EQ(ended, 1);

    // StopControl with nothing controlled does nothing, not even the event.
    f.controller->StopControl();
    EXPECT_EQ(ended, 1);
}

TEST(HumanoidControl, WalkStickWalksTowardItsSideAndReleasingStopsTheWalk) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    c.humanoid->SetHumanoidControl();

    f.controller->HoldJoysticks({-0.8f, 0}, {});
    f.Frames(0.1f);
    EXPECT_EQ(c.humanoid->currentAnimationID, kWalkAnimation);
    EXPECT_EQ(c.humanoid->facing(), -1);

    f.controller->ReleaseJoysticks();
    f.Frames(0.1f);
    EXPECT_EQ(c.humanoid->currentAnimationID, -1);

    // Another animation is left alone by a resting stick.
    c.humanoid->SetAnimation(kExtraPose);
    f.Frames(0.1f);
    EXPECT_EQ(c.humanoid->currentAnimationID, kExtraPose);
}

TEST(HumanoidControl, DeadCreatureDoesNotWalk) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    c.humanoid->SetHumanoidControl();
    c.living->health = 0;
    c.living->HandleLivingState();
    f.controller->HoldJoysticks({1, 0}, {});
    f.Frames(0.1f);
    EXPECT_NE(c.humanoid->currentAnimationID, kWalkAnimation);
}

TEST(HumanoidControl, ArmFollowsTheStickOnlyWhileBothAxesAreOffCentre) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    c.humanoid->SetHumanoidControl();
    Rigidbody* arm = c.arm->rb.Get();
    ASSERT_TRUE(arm);

    // Down and to the right: the hand goes to the lower right, 45 degrees from hanging.
    f.controller->HoldJoysticks({}, {0.7f, -0.7f});
    f.Frames(1.0f);
    EXPECT_TRUE(c.arm->isControlled);
    EXPECT_NEAR(f.controller->angle, 45.0f, 0.01f);
    EXPECT_NEAR(std::remainder(arm->rotation() - 45.0f, 360.0f), 0.0f, 2.0f);

    // Straight sideways has one axis at exactly 0: the arm is given back to balancing.
    f.controller->HoldJoysticks({}, {1, 0});
    f.Frames(0.1f);
    EXPECT_FALSE(c.arm->isControlled);

    // A dead arm is not steered.
    c.armLiving->health = 0;
    c.armLiving->HandleLivingState();
    f.controller->HoldJoysticks({}, {0.7f, 0.7f});
    f.Frames(0.1f);
    EXPECT_FALSE(c.arm->isControlled);
}

TEST(HumanoidControl, TakingOverAnotherCreatureReleasesTheFirstOnesArm) {
    ControlFixture f;
    TestCreature first = f.AddCreature({0, 0});
    TestCreature second = f.AddCreature({3, 0});
    first.humanoid->SetHumanoidControl();
    f.controller->HoldJoysticks({}, {0.5f, 0.5f});
    f.Frames(0.1f);
    ASSERT_TRUE(first.arm->isControlled);

    second.humanoid->SetHumanoidControl();
    EXPECT_EQ(f.controller->humanBehaviour.Get(), second.humanoid);
    EXPECT_FALSE(first.arm->isControlled);
    f.Frames(0.1f);
    EXPECT_TRUE(second.arm->isControlled);
    EXPECT_FALSE(first.arm->isControlled);
}

TEST(HumanoidControl, UseButtonFollowsTheHandAndHooksAreOptional) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    c.humanoid->SetHumanoidControl();
    ASSERT_EQ(f.controller->grabbedInteractButtons.size(), 1u);
    EXPECT_FALSE(f.controller->grabbedInteractButtons[0]);
    f.controller->TurnGrabInteract(true, *c.arm);
    EXPECT_TRUE(f.controller->grabbedInteractButtons[0]);
    // Not one of the controlled arms: nothing changes.
    f.controller->TurnGrabInteract(false, *c.body);
    EXPECT_TRUE(f.controller->grabbedInteractButtons[0]);

    // Without hands in the program the buttons do nothing; with them they reach the arm.
    f.controller->InteractArm(0);
    f.controller->GrabbedInteract(5);
    int grabs = 0;
    {
        LateBoundOverride grab(HumanoidController::tryGrab,
                               [&](LivingPart& arm) { grabs += &arm == c.arm; });
        f.controller->InteractArm(0);
        f.controller->InteractArm(-1);
    }
    EXPECT_EQ(grabs, 1);
}

TEST(HumanoidControl, FollowTogglesTheCameraAndStoppingLeavesOtherFollowingAlone) {
    ControlFixture f;
    TestCreature c = f.AddCreature({0, 0});
    TestCreature other = f.AddCreature({3, 0});
    c.humanoid->SetHumanoidControl();

    f.controller->Follow();
    EXPECT_TRUE(f.controller->isFollowing);
    EXPECT_EQ(f.camera->FollowTransform(), &c.humanoid->transform());
    EXPECT_TRUE(ContextActions::isControllerFollowing());
    f.controller->Follow();
    EXPECT_FALSE(f.controller->isFollowing);
    EXPECT_FALSE(CameraMovement::isFollowing);

    // The camera follows something else (the menu's "Follow"): ending the control keeps that.
    f.camera->SetFollow(&other.humanoid->transform(), true);
    f.controller->StopControl();
    EXPECT_EQ(f.camera->FollowTransform(), &other.humanoid->transform());

    // Following ends with the control.
    c.humanoid->SetHumanoidControl();
    f.controller->Follow();
    f.controller->StopControl();
    EXPECT_FALSE(CameraMovement::isFollowing);
    EXPECT_FALSE(f.controller->isFollowing);
}

TEST(HumanoidControl, ASceneEndedDuringControlLeavesTheNextOneControllingNothing) {
    {
        ControlFixture ended;
        TestCreature c = ended.AddCreature({0, 0});
        c.humanoid->SetHumanoidControl();
        ended.controller->Follow();
        ASSERT_TRUE(HumanoidController::isControlling);
        ASSERT_TRUE(CameraMovement::isFollowing);
    }
    ControlFixture f;
    EXPECT_FALSE(HumanoidController::isControlling);
    EXPECT_FALSE(CameraMovement::isFollowing);
    EXPECT_EQ(f.camera->FollowTransform(), nullptr);
}

}  // namespace
}  // namespace qb::test
