// The camera as the player moves it: pinch zoom within its limits (and never while an object
// is held), one-finger pan clamped to the bounds, following until the target is gone, the
// wheel zooming about the pointer and the right button panning only once it moved.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "tools_fixture.h"

namespace qb::test {
namespace {

struct PinchCase {
    float from, to;  // finger distance, pixels
    float expected;  // orthographic size afterwards
};

class CameraPinch : public ::testing::TestWithParam<PinchCase> {};

TEST_P(CameraPinch, ZoomsByTheChangeOfFingerDistanceWithinTheLimits) {
    ToolsFixture f;
    const PinchCase c = GetParam();
    // Fingers at screen points about the middle of the screen, `d` pixels apart.
    auto finger = [](int id, TouchAction action, float d) {
        return ToolsFixture::ScreenFinger(id, action, {640 + (id == 1 ? -0.5f : 0.5f) * d, 360});
    };
    f.Frame({finger(1, TouchAction::Began, c.from), finger(2, TouchAction::Began, c.from)});
    for (int i = 1; i <= 10; ++i) {
        float d = c.from + (c.to - c.from) * static_cast<float>(i) / 10.0f;
        f.Frame({finger(1, TouchAction::Moved, d), finger(2, TouchAction::Moved, d)});
        EXPECT_TRUE(CameraMovement::isZooming);
    }
    EXPECT_NEAR(f.camera->orthographicSize, c.expected, 0.05f);
    f.Frame({finger(2, TouchAction::Ended, c.to)});
    f.Frame();
    EXPECT_FALSE(CameraMovement::isZooming);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraPinch,
                         ::testing::Values(PinchCase{100, 242, 3.0f},  // apart: in by 142 px / 71
                                           PinchCase{300, 158, 7.0f},  // together: out
                                           PinchCase{100, 900, 1.0f},  // never below 1
                                           PinchCase{3000, 100, 30.0f}));  // never above 30

// A pinch anywhere on the screen zooms about the point between the fingers: the world point
// under their midpoint when they land is still under it when they lift, in and out.
struct PinchCentreCase {
    const char* where;
    Vec2 centre;     // screen point between the fingers (pixels, y up)
    float from, to;  // finger distance, pixels
};

class CameraPinchCentre : public ::testing::TestWithParam<PinchCentreCase> {};

TEST_P(CameraPinchCentre, KeepsTheWorldPointBetweenTheFingersUnderThem) {
    ToolsFixture f;
    const PinchCentreCase c = GetParam();
    auto fingers = [&](TouchAction action, float d) {
        return std::vector<InputEvent>{
            ToolsFixture::ScreenFinger(1, action, c.centre - Vec2{d * 0.5f, 0}),
            ToolsFixture::ScreenFinger(2, action, c.centre + Vec2{d * 0.5f, 0})};
    };
    const Vec2 before = f.camera->ScreenToWorldPoint(c.centre);
    f.Frame(fingers(TouchAction::Began, c.from));
    for (int i = 1; i <= 10; ++i)
        f.Frame(fingers(TouchAction::Moved, c.from + (c.to - c.from) * static_cast<float>(i) / 10));
    EXPECT_NE(f.camera->orthographicSize, 5) << c.where;
    const Vec2 after = f.camera->ScreenToWorldPoint(c.centre);
    EXPECT_NEAR(after.x, before.x, 0.02f) << c.where;
    EXPECT_NEAR(after.y, before.y, 0.02f) << c.where;
    // The view stays where the pinch left it while the fingers lift one after the other.
    const Vec2 resting = f.movement().RestingPosition();
    f.Frame({ToolsFixture::ScreenFinger(2, TouchAction::Ended, c.centre + Vec2{c.to * 0.5f, 0})});
    f.Frame({ToolsFixture::ScreenFinger(1, TouchAction::Ended, c.centre - Vec2{c.to * 0.5f, 0})});
    EXPECT_NEAR(f.movement().RestingPosition().x, resting.x, 1e-3f) << c.where;
    EXPECT_NEAR(f.movement().RestingPosition().y, resting.y, 1e-3f) << c.where;
}

INSTANTIATE_TEST_SUITE_P(Centres, CameraPinchCentre,
                         ::testing::Values(PinchCentreCase{"left, in", {200, 360}, 100, 260},
                                           PinchCentreCase{"right, out", {1100, 360}, 260, 100},
                                           PinchCentreCase{"high left, in", {300, 620}, 120, 300},
                                           PinchCentreCase{
                                               "low right, out", {900, 120}, 300, 150}));

TEST(CameraMovementTest, PinchWhileHoldingAnObjectDoesNotZoom) {
    ToolsFixture f;
    f.Crate({0, 0.5f});
    f.Frames(0.2f);
    f.Down({0, 0.5f});
    f.Frame({f.Finger(2, TouchAction::Began, {2, 0.5f})});
    f.Frame({f.Finger(2, TouchAction::Moved, {4, 0.5f})});
    f.Frame({f.Finger(2, TouchAction::Moved, {6, 0.5f})});
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5);
    EXPECT_FALSE(CameraMovement::isZooming);
}

TEST(CameraMovementTest, OneFingerPanMovesTheViewAgainstTheFingerWithinBounds) {
    ToolsFixture f;
    f.movement().movementMinBounds = {-3, -100};
    f.movement().movementMaxBounds = {3, 100};
    // 72 pixels are one world unit at size 5 on the 720-pixel screen.
    auto finger = [&](TouchAction action, Vec2 screen) {
        f.Frame({ToolsFixture::ScreenFinger(1, action, screen)});
    };
    finger(TouchAction::Began, {640, 400});
    finger(TouchAction::Moved, {568, 400});
    finger(TouchAction::Moved, {496, 328});
    // Dragging the world left and down shows what lies right and up.
    EXPECT_NEAR(f.movement().RestingPosition().x, 2, 1e-3f);
    EXPECT_NEAR(f.movement().RestingPosition().y, 1, 1e-3f);
    finger(TouchAction::Moved, {64, 328});  // far past the bound
    EXPECT_NEAR(f.movement().RestingPosition().x, 3, 1e-3f);
    finger(TouchAction::Ended, {64, 328});

    CameraMovement::isMovementBlocked = true;
    Vec2 before = f.movement().RestingPosition();
    finger(TouchAction::Began, {640, 400});
    finger(TouchAction::Moved, {700, 450});
    EXPECT_EQ(f.movement().RestingPosition(), before);
    finger(TouchAction::Ended, {700, 450});
}

TEST(CameraMovementTest, FollowsItsTargetUntilTheTargetIsGone) {
    ToolsFixture f;
    GameObject& crate = f.Crate({4, 6});
    f.movement().SetFollow(&crate.transform(), true);
    f.Frames(0.3f);
    EXPECT_TRUE(CameraMovement::isFollowing);
    EXPECT_NEAR(f.movement().RestingPosition().x, crate.transform().position().x, 1e-4f);
    EXPECT_NEAR(f.movement().RestingPosition().y, crate.transform().position().y, 1e-4f);
    f.scene.Destroy(crate);
    f.Frames(0.1f);
    EXPECT_FALSE(CameraMovement::isFollowing);
    EXPECT_EQ(f.movement().FollowTransform(), nullptr);
}

TEST(CameraMovementTest, WheelZoomKeepsTheWorldPointUnderThePointer) {
    ToolsFixture f;
    Vec2 pointer{1000, 200};
    Vec2 before = f.camera->ScreenToWorldPoint(pointer);
    f.Frame({MouseMoveEvent{.position = pointer}, WheelEvent{.delta = {0, 2}}});
    EXPECT_LT(f.camera->orthographicSize, 5);
    Vec2 after = f.camera->ScreenToWorldPoint(pointer);
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST(CameraMovementTest, RightButtonPansOnlyOnceItMovedAndMiddleButtonAtOnce) {
    ToolsFixture f;
    auto press = [&](MouseButton b, Vec2 p, bool down) {
        f.Frame({MouseMoveEvent{.position = p},
                 MouseButtonEvent{.button = b, .pressed = down, .position = p}});
    };
    Vec2 start = f.movement().RestingPosition();
    press(MouseButton::Right, {600, 300}, true);
    f.Frame({MouseMoveEvent{.position = {603, 300}}});  // inside the click slop: still a click
    EXPECT_EQ(f.movement().RestingPosition(), start);
    f.Frame({MouseMoveEvent{.position = {672, 300}}});
    EXPECT_NEAR(f.movement().RestingPosition().x, start.x - 1, 1e-3f);  // 72 px = 1 unit
    press(MouseButton::Right, {672, 300}, false);

    start = f.movement().RestingPosition();
    press(MouseButton::Middle, {600, 300}, true);
    f.Frame({MouseMoveEvent{.position = {600, 336}}});  // up the screen (y up): the view goes down
    EXPECT_NEAR(f.movement().RestingPosition().y, start.y - 0.5f, 1e-3f);
    press(MouseButton::Middle, {600, 336}, false);
}

}  // namespace
}  // namespace qb::test
