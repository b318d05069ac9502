// The drag tool as the player uses it: picking up and throwing in a running world, the presses
// that must not start a drag, grid snapping, two-finger turning with its delay and the rotation
// lock given back, the paused-world carrier with group drags and ropes, destroying what is held,
// and the activate buttons of a held device.
#include <gtest/gtest.h>

#include <cmath>

#include "common/settings.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/target_joint.h"
#include "tools_fixture.h"
#include "world/interactable.h"

namespace qb::test {
namespace {

bool Near(Vec2 a, Vec2 b, float eps = 2e-3f) {
    return Distance(a, b) < eps;
}

TEST(DragToolTest, RunningDragPullsTheBodyAndAFastFlickThrowsIt) {
    ToolsFixture f;
    GameObject& crate = f.Crate({0, 0.5f});
    f.Frames(0.3f);
    f.Down({0, 0.5f});
    ASSERT_EQ(DragTool::draggedObject.Get(), &crate);
    EXPECT_TRUE(crate.GetComponent<PhysicalBehaviour>()->isDragged);
    EXPECT_NE(crate.GetComponent<TargetJoint>(), nullptr);
    EXPECT_TRUE(CameraMovement::isMovementBlocked);
    for (int i = 1; i <= 30; ++i) f.Move({0, 0.5f + 0.1f * static_cast<float>(i)});
    EXPECT_GT(crate.transform().position().y, 2.5f);
    for (int i = 1; i <= 4; ++i) f.Move({1.5f * static_cast<float>(i), 3.5f});
    f.Up({6, 3.5f});
    EXPECT_FALSE(DragTool::draggedObject);
    EXPECT_FALSE(crate.GetComponent<PhysicalBehaviour>()->isDragged);
    f.Frame();
    EXPECT_EQ(crate.GetComponent<TargetJoint>(), nullptr);
    EXPECT_GT(crate.GetComponent<Rigidbody>()->velocity().x, 5);  // thrown to the right
    f.Frames(0.1f);  // the camera correction, 0.05 s after the end
    EXPECT_FALSE(CameraMovement::isMovementBlocked);
}

TEST(DragToolTest, ANewDragRightAfterTheLastKeepsTheCameraStill) {
    ToolsFixture f;
    f.Crate({0, 0.5f});
    f.Frames(0.2f);
    f.Pause();  // the crate stays where the finger leaves it
    f.Down({0, 0.5f});
    f.Move({0, 1});
    f.Up({0, 1});
    Vec2 view = f.movement().RestingPosition();
    f.Down({0, 1});  // within the 0.05 s camera correction of the drag before
    for (int i = 1; i <= 8; ++i) f.Move({0.25f * static_cast<float>(i), 1});
    EXPECT_EQ(f.movement().RestingPosition(), view);
    f.Up({2, 1});
}

TEST(DragToolTest, PressesThatMustNotStartADrag) {
    for (int which = 0; which < 4; ++which) {
        ToolsFixture f;
        GameObject& crate = f.Crate({0, 0.5f});
        f.Frames(0.2f);
        Vec2 at{0, 0.5f};
        if (which == 0) f.drag().canDrag = false;
        if (which == 2) at = {3, 2};  // empty sky
        if (which == 3) {             // a drag of another object goes on
            f.Crate({-3, 0.5f});
            f.Frames(0.2f);
            f.Down({-3, 0.5f}, 2);
        }
        if (which == 1) {  // two fingers landing together pinch; they pick nothing up
            f.Frame({f.Finger(1, TouchAction::Began, at), f.Finger(2, TouchAction::Began, {2, 2})});
        } else {
            f.Down(at);
        }
        EXPECT_NE(DragTool::draggedObject.Get(), &crate) << "case " << which;
        EXPECT_FALSE(crate.GetComponent<PhysicalBehaviour>()->isDragged) << "case " << which;
    }
}

TEST(DragToolTest, AFingerLandingAsTheHoldingOneLiftsStartsItsOwnDrag) {
    // The first finger held a crate or panned the sky; either way the second one, landing on
    // the other crate in the frame the first lifts, picks that crate up.
    for (Vec2 firstAt : {Vec2{-3, 0.5f}, Vec2{0, 3}}) {
        SCOPED_TRACE(firstAt.y);
        ToolsFixture f;
        f.Crate({-3, 0.5f});
        GameObject& other = f.Crate({3, 0.5f});
        f.Frames(0.3f);
        f.Down(firstAt, 1);
        f.Move(firstAt + Vec2{0, 0.2f}, 1);
        f.Frame({f.Finger(1, TouchAction::Ended, firstAt + Vec2{0, 0.2f}),
                 f.Finger(2, TouchAction::Began, {3, 0.5f})});
        EXPECT_EQ(DragTool::draggedObject.Get(), &other);
        EXPECT_EQ(RaycastController::detectedObject.Get(), other.GetComponent<PhysicalBehaviour>());
        Vec2 view = f.movement().RestingPosition();
        for (int i = 1; i <= 8; ++i) f.Move({3, 0.5f + 0.25f * static_cast<float>(i)}, 2);
        EXPECT_EQ(DragTool::draggedObject.Get(), &other);
        EXPECT_EQ(f.movement().RestingPosition(), view) << "the finger drags, it does not pan";
        EXPECT_GT(other.transform().position().y, 1.2f);
        f.Up({3, 2.5f}, 2);
        EXPECT_FALSE(DragTool::draggedObject);
    }
}

TEST(DragToolTest, GridRoundsTheDragPointHalvesToEven) {
    ToolsFixture f;
    EXPECT_EQ(f.drag().SnapPoint({2.5f, -1.5f}), Vec2(2.5f, -1.5f));  // no grid: as it is
    f.drag().grid = true;
    EXPECT_EQ(f.drag().SnapPoint({2.5f, -1.5f}), Vec2(2, -2));
    EXPECT_EQ(f.drag().SnapPoint({3.5f, 0.4f}), Vec2(4, 0));
    EXPECT_EQ(f.drag().SnapPoint({-0.5f, 7.49f}), Vec2(0, 7));
}

struct TurnSetup {
    ToolsFixture f;
    GameObject* crate = nullptr;
    Vec2 hold{0, 2};
    explicit TurnSetup(bool frozen) {
        crate = &f.Crate({0, 2});
        crate->GetComponent<Rigidbody>()->SetGravityScale(0);
        crate->GetComponent<Rigidbody>()->SetFreezeRotation(frozen);
        f.Frame();
        f.Down(hold);
        f.Frame({f.Finger(2, TouchAction::Began, hold + Vec2{2, 0})});
    }
    // Turns the second finger to `degrees` about the first.
    void TurnTo(float degrees) { f.Move(hold + Rotate({2, 0}, degrees), 2); }
};

TEST(DragToolTest, TwoFingerTurnWaitsForTheDelay) {
    TurnSetup t(false);
    t.TurnTo(40);
    t.f.Frames(0.1f);  // well inside the 0.25 s delay
    t.f.Up(t.hold + Rotate({2, 0}, 40), 2);
    t.f.Frames(0.3f);
    EXPECT_NEAR(t.crate->transform().rotation(), 0, 0.5f);
}

TEST(DragToolTest, TwoFingerTurnHoldsTheAngleAndGivesTheLockBack) {
    for (bool frozen : {false, true}) {
        TurnSetup t(frozen);
        t.f.Frames(0.3f);
        ASSERT_TRUE(t.f.drag().isRotate);
        for (int i = 1; i <= 9; ++i) t.TurnTo(10.0f * static_cast<float>(i));
        t.f.Frames(0.3f);
        EXPECT_NEAR(t.crate->transform().rotation(), 90, 2) << "frozen " << frozen;
        t.f.Up(t.hold + Rotate({2, 0}, 90), 2);
        EXPECT_FALSE(t.f.drag().isRotate);
        // Dragged on with one finger, the object keeps its angle: rotation is locked meanwhile.
        EXPECT_TRUE(t.crate->GetComponent<Rigidbody>()->freezeRotation());
        for (int i = 1; i <= 20; ++i) t.f.Move(t.hold + Vec2{0.1f * static_cast<float>(i), 0});
        EXPECT_NEAR(t.crate->transform().rotation(), 90, 2);
        t.f.Up(t.hold + Vec2{2, 0});
        EXPECT_EQ(t.crate->GetComponent<Rigidbody>()->freezeRotation(), frozen);
    }
}

TEST(DragToolTest, OldRotationStyleTakesTheAbsoluteFingerAngle) {
    Settings::isOldRotation = true;
    TurnSetup t(false);
    t.crate->transform().SetRotation(30);
    t.f.Frames(0.3f);
    t.TurnTo(5);
    t.f.Frames(0.3f);
    EXPECT_NEAR(t.crate->transform().rotation(), 5, 2);  // not 30 + 5
}

struct PausedGroup {
    ToolsFixture f;
    GameObject* holder = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* loner = nullptr;
    Vec2 a0, b0, loner0;  // where they rest when the world is paused
    PausedGroup() {
        holder = &f.scene.CreateObject("Shelf");  // b starts under a parent of its own
        a = &f.Crate({-2, 0.5f});
        b = &f.Crate({0, 0.5f});
        loner = &f.Crate({4, 0.5f});
        {
            Scene::BuildScope build(f.scene);
            GameObject& child = f.Crate({2, 0.5f});
            child.transform().SetParent(&holder->transform(), true);
            b = &child;
        }
        f.Frames(0.2f);
        f.Pause();
        a0 = a->transform().position();
        b0 = b->transform().position();
        loner0 = loner->transform().position();
        for (GameObject* o : {a, b})
            SelectingManager::selectedObjects.push_back(o->GetComponent<PhysicalBehaviour>());
    }
};

TEST(DragToolTest, PausedDragOfASelectedObjectCarriesTheWholeSelection) {
    PausedGroup g;
    const Vec2 by{3, 2};
    g.f.Down(g.a0);
    ASSERT_TRUE(g.f.drag().singleDragger);
    EXPECT_TRUE(g.f.drag().IsGroupDrag());
    for (int i = 1; i <= 10; ++i) g.f.Move(g.a0 + by * (0.1f * static_cast<float>(i)));
    EXPECT_TRUE(Near(g.a->transform().position(), g.a0 + by));
    EXPECT_TRUE(Near(g.b->transform().position(), g.b0 + by));
    EXPECT_TRUE(Near(g.loner->transform().position(), g.loner0));
    g.f.Up(g.a0 + by);
    g.f.Frame();
    EXPECT_EQ(g.a->transform().parent(), nullptr);
    EXPECT_EQ(g.b->transform().parent(), &g.holder->transform());
    EXPECT_TRUE(Near(g.b->transform().position(), g.b0 + by));  // the move is kept
    EXPECT_EQ(g.f.scene.Find("Pause Dragger"), nullptr);

    // An object outside the selection moves alone.
    g.f.Down(g.loner0);
    EXPECT_FALSE(g.f.drag().IsGroupDrag());
    g.f.Move(g.loner0 + Vec2{0, 1});
    g.f.Up(g.loner0 + Vec2{0, 1});
    EXPECT_TRUE(Near(g.loner->transform().position(), g.loner0 + Vec2{0, 1}));
    EXPECT_TRUE(Near(g.a->transform().position(), g.a0 + by));
}

TEST(DragToolTest, DestroyingTheHeldObjectOfAPausedGroupDragKeepsTheRest) {
    PausedGroup g;
    g.f.Down(g.a0);
    g.f.Move(g.a0 + Vec2{1, 1});
    g.f.scene.Destroy(*g.a);
    g.f.Frame({g.f.Finger(1, TouchAction::Moved, {-1, 2})});
    EXPECT_FALSE(DragTool::draggedObject);
    EXPECT_FALSE(g.f.drag().isDrag);
    g.f.Up({-1, 2});
    g.f.Frame();
    ASSERT_NE(g.f.scene.FindByNumber(g.b->number()), nullptr);
    EXPECT_FALSE(g.b->isDestroyQueued());
    EXPECT_EQ(g.b->transform().parent(), &g.holder->transform());
    EXPECT_EQ(g.f.scene.Find("Pause Dragger"), nullptr);
}

TEST(DragToolTest, DestroyingTheHeldObjectEndsARunningDrag) {
    ToolsFixture f;
    GameObject& crate = f.Crate({0, 0.5f});
    f.Frames(0.2f);
    f.Down({0, 0.5f});
    ASSERT_TRUE(DragTool::draggedObject);
    f.scene.Destroy(crate);
    f.Move({0, 1});
    EXPECT_FALSE(DragTool::draggedObject);
    EXPECT_FALSE(f.drag().dragger);
    f.Up({0, 1});
    f.Frames(0.1f);
    EXPECT_FALSE(CameraMovement::isMovementBlocked);
}

TEST(DragToolTest, PausedPressKeepsRopeLengthsUntilTheObjectMoves) {
    ToolsFixture f;
    GameObject& crate = f.Crate({0, 0.5f});
    GameObject& anchor = f.Crate({3, 0.5f});
    auto& rope = crate.AddComponent<DistanceJoint>();
    rope.SetConnectedBody(anchor.GetComponent<Rigidbody>());
    crate.GetComponent<PhysicalBehaviour>()->connectedDistanceJoints.push_back(&rope);
    f.Frames(0.2f);
    f.Pause();
    f.Down({0, 0.5f});
    EXPECT_FALSE(rope.autoConfigureDistance());
    f.Frames(0.1f);
    EXPECT_FALSE(rope.autoConfigureDistance());  // held still: the rope keeps its length
    f.Move({0, 1.5f});
    f.Move({0, 1.6f});
    EXPECT_TRUE(rope.autoConfigureDistance());
    f.Up({0, 1.6f});
}

TEST(DragToolTest, HeldDeviceShowsItsButtonsAndTheyActivateIt) {
    ToolsFixture f;
    GameObject& lamp = f.Crate({0, 0.5f});
    auto& device = lamp.AddComponent<Interactable>();
    int activations = 0;
    device.onInteract.AddListener([&] { ++activations; });
    GameObject& plain = f.Crate({3, 0.5f});
    f.Frames(0.2f);

    f.Down({3, 0.5f});
    EXPECT_FALSE(f.drag().isInteractButtonsShown);
    f.Up({3, 0.5f});
    (void)plain;

    f.Down({0, 0.5f});
    EXPECT_TRUE(f.drag().isInteractButtonsShown);
    EXPECT_FALSE(f.drag().isToggleButtonShown);  // no auto-repeat on this one
    f.drag().ActivateDragged();
    EXPECT_EQ(activations, 1);
    f.drag().ToggleDraggedInteractable();
    EXPECT_FALSE(device.isToggle);
    f.Up({0, 0.5f});
    EXPECT_FALSE(f.drag().isInteractButtonsShown);

    device.canBeToggle = true;
    f.Frames(0.1f);
    f.Down({0, 0.5f});
    EXPECT_TRUE(f.drag().isToggleButtonShown);
    f.drag().ToggleDraggedInteractable();
    EXPECT_TRUE(device.isToggle);
    f.Up({0, 0.5f});
    EXPECT_FALSE(f.drag().isToggleButtonShown);
}

}  // namespace
}  // namespace qb::test
