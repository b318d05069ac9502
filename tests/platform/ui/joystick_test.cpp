// An on-screen joystick steered by scripted fingers: the maths of its value, and the touch
// routing that lets each joystick follow the one finger that began on it.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/joystick_math.h"
#include "platform/ui/touch_zones.h"

namespace qb {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(JoystickValue, IsZeroInTheDeadZoneAndClampedAtTheRim) {
    const float r = 100;
    const float dz = kJoystickDeadZone;
    struct Case {
        Vec2 offset, expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{dz * r * 0.9f, 0}, {0, 0}},                    // inside the dead zone
        {{r, 0}, {1, 0}},                                // rim, right
        {{0, r}, {0, 1}},                                // rim, up is positive
        {{-3 * r, 0}, {-1, 0}},                          // far beyond the rim
        {{0, -(dz + (1 - dz) * 0.5f) * r}, {0, -0.5f}},  // halfway between dead zone and rim
        {{r, r}, {0.70710678f, 0.70710678f}},            // diagonal: length 1, not (1, 1)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        ExpectNear(JoystickValue(c.offset, r), c.expected);
    }
    ExpectNear(JoystickValue({50, 0}, 0), {0, 0});
    ExpectNear(JoystickValue({std::numeric_limits<float>::infinity(), 0}, r), {0, 0});
}

class JoystickTouches : public testing::Test {
  protected:
    static constexpr TouchZones::ZoneId kWalk = 1, kArm = 2;

    // One frame: events, then routing, then the widgets declare their zones for next frame.
    void Frame(std::initializer_list<InputEvent> events) {
        input.EndFrame();
        for (const InputEvent& e : events) input.Feed(e);
        input.BeginFrame();
        zones.Route(input);
        zones.Declare(kWalk, {100, 100}, 50);
        zones.Declare(kArm, {500, 100}, 50);
    }
    Vec2 Value(TouchZones::ZoneId id) const {
        auto t = zones.OwnedTouch(id);
        if (!t || !t->IsActive()) return {};
        return JoystickValue(t->position - (id == kWalk ? Vec2{100, 100} : Vec2{500, 100}), 50);
    }
    static TouchEvent Finger(int64_t finger, TouchAction action, Vec2 p) {
        return {.device = 1, .finger = finger, .action = action, .position = p};
    }

    Input input;
    TouchZones zones;
};

TEST_F(JoystickTouches, FollowsTheFingerThatBeganOnItUntilItLifts) {
    Frame({});
    Frame({Finger(1, TouchAction::Began, {105, 100})});
    ASSERT_TRUE(zones.OwnedTouch(kWalk));
    EXPECT_TRUE(zones.IsClaimed(input.GetFirstTouch().id));
    ExpectNear(Value(kWalk), {0, 0});

    Frame({Finger(1, TouchAction::Moved, {150, 100})});
    ExpectNear(Value(kWalk), {1, 0});
    Frame({Finger(1, TouchAction::Moved, {100, 400})});  // slid far off the pad, still steering
    ExpectNear(Value(kWalk), {0, 1});

    Frame({Finger(1, TouchAction::Ended, {100, 400})});
    ExpectNear(Value(kWalk), {0, 0});
    Frame({});
    EXPECT_FALSE(zones.OwnedTouch(kWalk));
}

TEST_F(JoystickTouches, TwoFingersSteerTwoJoysticksAndOthersAreNotTaken) {
    Frame({});
    Frame({Finger(1, TouchAction::Began, {100, 100}), Finger(2, TouchAction::Began, {500, 100}),
           Finger(3, TouchAction::Began, {300, 300})});  // between the pads: left to the game
    Frame({Finger(1, TouchAction::Moved, {50, 100}), Finger(2, TouchAction::Moved, {500, 50})});
    ExpectNear(Value(kWalk), {-1, 0});
    ExpectNear(Value(kArm), {0, -1});
    EXPECT_FALSE(zones.IsClaimed(input.GetTouch(2).id));

    // A finger landing on a pad that is already steered does not take it over.
    Frame({Finger(4, TouchAction::Began, {100, 100})});
    EXPECT_FALSE(zones.IsClaimed(input.GetTouch(3).id));
    ExpectNear(Value(kWalk), {-1, 0});
}

TEST_F(JoystickTouches, TouchBeganJustOutsideTheRimIsLeftToTheGame) {
    Frame({});
    Frame({Finger(1, TouchAction::Began, {151, 100})});
    EXPECT_FALSE(zones.OwnedTouch(kWalk));
    EXPECT_FALSE(zones.IsClaimed(input.GetFirstTouch().id));
}

TEST(TouchZones, APadNotDrawnForAFrameIsGone) {
    Input input;
    TouchZones zones;
    zones.Declare(9, {0, 0}, 10);
    zones.Route(input);  // the frame after it was drawn; this frame does not draw it
    input.Feed(
        TouchEvent{.device = 1, .finger = 1, .action = TouchAction::Began, .position = {0, 0}});
    input.BeginFrame();
    zones.Route(input);
    EXPECT_FALSE(zones.OwnedTouch(9));
    EXPECT_FALSE(zones.IsClaimed(input.GetFirstTouch().id));
}

}  // namespace
}  // namespace qb
