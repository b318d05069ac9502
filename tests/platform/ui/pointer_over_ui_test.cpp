// "Is the pointer over the UI" as game tools ask it: the latch that keeps a press begun on the
// UI over it until release, and the choice of the one touch ImGui treats as its mouse.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/pointer_over_ui_latch.h"
#include "platform/ui/ui_pointer_follower.h"

namespace qb {
namespace {

TEST(PointerOverUiLatch, PressBegunOnUiStaysOverUiThroughItsRelease) {
    struct FrameCase {
        bool down, up, hovering;
        bool expectOver;
    };
    // Press on a button, slide onto the world, release there, then hover the world.
    const FrameCase pressOnUi[] = {
        {false, false, true, true}, {true, false, true, true},    {false, false, false, true},
        {false, true, false, true}, {false, false, false, false},
    };
    // Press on the world, slide over a panel: over the UI only while actually over it.
    const FrameCase pressOnWorld[] = {
        {true, false, false, false},
        {false, false, true, true},
        {false, false, false, false},
        {false, true, false, false},
    };
    for (const auto& sequence :
         {std::span<const FrameCase>(pressOnUi), std::span<const FrameCase>(pressOnWorld)}) {
        PointerOverUiLatch latch;
        int frame = 0;
        for (const FrameCase& f : sequence) {
            latch.Update(f.down, f.up, f.hovering);
            EXPECT_EQ(latch.IsOverUi(), f.expectOver) << "frame " << frame++;
        }
    }
}

class Follower : public testing::Test {
  protected:
    UiPointer Frame(std::initializer_list<InputEvent> events) {
        input.EndFrame();
        for (const InputEvent& e : events) input.Feed(e);
        input.BeginFrame();
        zones.Route(input);
        return follower.Update(input, zones);
    }
    static TouchEvent Finger(int64_t finger, TouchAction action, Vec2 p) {
        return {.device = 1, .finger = finger, .action = action, .position = p};
    }
    Input input;
    TouchZones zones;
    UiPointerFollower follower;
};

TEST_F(Follower, FollowsOneFingerFromPressToReleaseThenDisappears) {
    UiPointer p = Frame({Finger(1, TouchAction::Began, {10, 10})});
    EXPECT_TRUE(p.present && p.held);
    p = Frame({Finger(2, TouchAction::Began, {90, 90}), Finger(1, TouchAction::Moved, {12, 10})});
    EXPECT_EQ(p.position, Vec2(12, 10));  // the second finger does not steal the pointer
    p = Frame({Finger(1, TouchAction::Ended, {12, 10})});
    EXPECT_TRUE(p.present);
    EXPECT_FALSE(p.held);  // ImGui sees the release where the finger left
    EXPECT_EQ(p.position, Vec2(12, 10));
    p = Frame({});
    EXPECT_FALSE(p.present);  // finger 2 is resting, not pressing: nothing is adopted
    p = Frame({Finger(3, TouchAction::Began, {50, 50})});
    EXPECT_TRUE(p.held);
    EXPECT_EQ(p.position, Vec2(50, 50));
}

TEST_F(Follower, JoystickFingerIsSkippedAndAHoveringMouseIsShown) {
    Frame({});
    zones.Declare(1, {10, 10}, 20);
    UiPointer p = Frame({Finger(1, TouchAction::Began, {10, 10})});
    EXPECT_FALSE(p.present);
    zones.Declare(1, {10, 10}, 20);
    p = Frame({Finger(2, TouchAction::Began, {200, 200})});
    EXPECT_TRUE(p.held);
    EXPECT_EQ(p.position, Vec2(200, 200));

    UiPointerFollower mouseOnly;
    Input mouse;
    mouse.Feed(MouseMoveEvent{{30, 40}});
    mouse.BeginFrame();
    p = mouseOnly.Update(mouse, TouchZones{});
    EXPECT_TRUE(p.present);
    EXPECT_FALSE(p.held);
    EXPECT_EQ(p.position, Vec2(30, 40));
}

}  // namespace
}  // namespace qb
