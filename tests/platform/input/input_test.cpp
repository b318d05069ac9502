// Input's frame state built from scripted events: touches and the mouse as one pointer,
// per-frame edges, and the rule that a press and its release never share a frame.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace qb {
namespace {

// Closes the previous frame, feeds `events`, and opens the next one for reading.
void Step(Input& input, std::initializer_list<InputEvent> events = {}) {
    // An empty `events` list still closes one frame and opens another, which is how the tests
    // below watch edges run out. State is read only after BeginFrame, once the fed events have
    // been turned into phases, edges and sums.
    input.EndFrame();
    for (const InputEvent& e : events) input.Feed(e);
    input.BeginFrame();
}

// The device is the same for every finger here, so within a test the `finger` number alone tells
// two touches apart.
TouchEvent Finger(int64_t finger, TouchAction action, Vec2 position) {
    return TouchEvent{.device = 7, .finger = finger, .action = action, .position = position};
}

TEST(InputTouches, NoTouchGivesTheEmptyTouch) {
    Input input;
    Step(input);
    EXPECT_EQ(input.TouchCount(), 0);
    // With no touches, -1 and 3 are both outside the list, yet they give the same empty value as
    // GetFirstTouch, so a caller may read a touch without checking the count first.
    for (const Touch& t : {input.GetFirstTouch(), input.GetTouch(-1), input.GetTouch(3)}) {
        EXPECT_EQ(t.id, kNoTouchId);
        EXPECT_EQ(t.position, Vec2(0, 0));
        EXPECT_TRUE(t.IsEmpty());
    }
    EXPECT_FALSE(input.IsPointerHeld());
}

TEST(InputTouches, FingerLifecycleDrivesPhasesAndThePointer) {
    Input input;
    // Input hands out its own id, 1, in place of the device's finger number 40.
    Step(input, {Finger(40, TouchAction::Began, {10, 20})});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetFirstTouch().id, 1);
    EXPECT_EQ(input.GetFirstTouch().phase, TouchPhase::Began);
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
    EXPECT_EQ(input.LastPointerSource(), PointerSource::Finger);

    // No event arrives for the finger, so its phase falls from Began to Stationary and the down
    // edge goes, while held stays true until an end is fed.
    Step(input);
    EXPECT_EQ(input.GetFirstTouch().phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_TRUE(input.IsPointerHeld());

    // The delta is measured from where the last frame left the finger, not from the last event:
    // (15, 14) - (10, 20) = (5, -6). The second move alone would give (2, -2).
    Step(input,
         {Finger(40, TouchAction::Moved, {13, 16}), Finger(40, TouchAction::Moved, {15, 14})});
    EXPECT_EQ(input.GetFirstTouch().phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetFirstTouch().deltaPosition, Vec2(5, -6));  // whole frame's movement
    EXPECT_EQ(input.PointerPosition(), Vec2(15, 14));

    Step(input, {Finger(40, TouchAction::Ended, {15, 14})});
    ASSERT_EQ(input.TouchCount(), 1);  // still listed in the frame it ends
    EXPECT_EQ(input.GetFirstTouch().phase, TouchPhase::Ended);
    EXPECT_TRUE(input.IsPointerUp());
    EXPECT_FALSE(input.IsPointerHeld());

    Step(input);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.IsPointerUp());
    EXPECT_EQ(input.PointerPosition(), Vec2(15, 14));  // kept where the finger left
}

// A cancelled touch keeps its own phase, so a game can tell it from a normal end, but the pointer
// still gets its up edge. Without that edge, code waiting for a release would stay stuck in a
// press.
TEST(InputTouches, CancelledTouchReleasesThePointer) {
    Input input;
    Step(input, {Finger(1, TouchAction::Began, {1, 1})});
    Step(input, {Finger(1, TouchAction::Cancelled, {1, 1})});
    EXPECT_EQ(input.GetFirstTouch().phase, TouchPhase::Cancelled);
    EXPECT_TRUE(input.IsPointerUp());
}

TEST(InputTouches, FingerIdsAreSmallestFreeAndPointerFollowsTheOldestFinger) {
    Input input;
    Step(input, {Finger(100, TouchAction::Began, {1, 1}), Finger(200, TouchAction::Began, {2, 2})});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).id, 1);
    EXPECT_EQ(input.GetTouch(1).id, 2);
    EXPECT_EQ(input.PointerPosition(), Vec2(1, 1));

    // The ended finger was the oldest, so the pointer passes to finger 200 at (2, 2) in this same
    // frame. The position jumps from (1, 1) with neither an up nor a down edge.
    Step(input, {Finger(100, TouchAction::Ended, {1, 1})});
    EXPECT_FALSE(input.IsPointerUp());  // a finger is still down
    EXPECT_EQ(input.PointerPosition(), Vec2(2, 2));

    // The list is ordered by age, not by id: finger 200 keeps id 2 and moves to index 0, and the
    // new finger comes after it with the reused id 1. An id therefore names a touch only while
    // that touch lasts.
    Step(input, {Finger(300, TouchAction::Began, {3, 3})});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).id, 2);
    EXPECT_EQ(input.GetTouch(1).id, 1);  // id 1 is free again
    EXPECT_FALSE(input.IsPointerDown());
}

TEST(InputMouse, MouseIsOnePointerAndATouchOnlyWhileTheLeftButtonIsHeld) {
    Input input;
    // Moving the mouse with no button held sets the pointer position and source but makes no
    // touch, so hovering works without a press.
    Step(input, {MouseMoveEvent{{50, 60}}});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PointerPosition(), Vec2(50, 60));
    EXPECT_EQ(input.LastPointerSource(), PointerSource::Mouse);

    Step(input, {MouseButtonEvent{MouseButton::Right, true, {50, 60}}});
    EXPECT_EQ(input.TouchCount(), 0);  // only the left button is the primary pointer
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_TRUE(input.IsMouseButtonDown(MouseButton::Right));

    Step(input, {MouseButtonEvent{MouseButton::Left, true, {50, 60}}});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetFirstTouch().id, kMouseTouchId);
    EXPECT_TRUE(input.GetFirstTouch().isMouse);
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_TRUE(input.IsMouseButtonHeld(MouseButton::Left));

    // The held mouse reports movement as a finger does: (70, 40) - (50, 60) = (20, -20).
    Step(input, {MouseMoveEvent{{70, 40}}});
    EXPECT_EQ(input.GetFirstTouch().phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetFirstTouch().deltaPosition, Vec2(20, -20));

    Step(input, {MouseButtonEvent{MouseButton::Left, false, {70, 40}}});
    EXPECT_TRUE(input.IsPointerUp());
    EXPECT_TRUE(input.IsMouseButtonUp(MouseButton::Left));
    // The right button has been held since the second step. Releasing the left one ends the touch
    // and leaves the right alone, as each button keeps its own state.
    Step(input);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.IsMouseButtonHeld(MouseButton::Right));
}

TEST(InputMouse, FingerAndMouseTogetherAreStillOnePointer) {
    Input input;
    Step(input, {MouseButtonEvent{MouseButton::Left, true, {5, 5}}});
    // The mouse was pressed first, so it remains the pointer at (5, 5), and the finger only adds a
    // second touch to the list.
    Step(input, {Finger(9, TouchAction::Began, {80, 80})});
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_FALSE(input.IsPointerDown());  // already held by the mouse
    EXPECT_EQ(input.PointerPosition(), Vec2(5, 5));
    // The pointer goes up only when its last holder lets go. Here the finger still holds, so the
    // position moves to (80, 80) without an edge.
    Step(input, {MouseButtonEvent{MouseButton::Left, false, {5, 5}}});
    EXPECT_FALSE(input.IsPointerUp());
    EXPECT_EQ(input.PointerPosition(), Vec2(80, 80));
}

// A press and release inside one frame: seen as down in one frame and up in the next, for
// fingers, the mouse and keys alike; later events wait behind the release.
TEST(InputFrames, ReleaseInThePressFrameWaitsForTheNextFrame) {
    // Both events are stored as InputEvent, so one loop can run the same three frames for a
    // finger, a mouse button and a key.
    struct Case {
        const char* name;
        InputEvent press, release;
    };
    const Case cases[] = {
        {"finger", Finger(3, TouchAction::Began, {4, 4}), Finger(3, TouchAction::Ended, {4, 4})},
        {"mouse", MouseButtonEvent{MouseButton::Left, true, {4, 4}},
         MouseButtonEvent{MouseButton::Left, false, {4, 4}}},
        {"key", KeyEvent{Key::Space, true}, KeyEvent{Key::Space, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys have their own edge queries and the other two cases share the pointer's, so the
        // lambdas below choose by the type of the press.
        const bool isKey = std::holds_alternative<KeyEvent>(c.press);
        auto down = [&](const Input& in) {
            return isKey ? in.IsKeyDown(Key::Space) : in.IsPointerDown();
        };
        auto up = [&](const Input& in) {
            return isKey ? in.IsKeyUp(Key::Space) : in.IsPointerUp();
        };
        Input input;
        // The text comes after the release, so it shows that the queue keeps its order: once the
        // release is held back, nothing behind it may overtake it into the first frame.
        Step(input, {c.press, c.release, TextEvent{"after"}});
        EXPECT_TRUE(down(input));
        EXPECT_FALSE(up(input));
        EXPECT_EQ(input.Text(), "");
        Step(input);
        EXPECT_FALSE(down(input));
        EXPECT_TRUE(up(input));
        EXPECT_EQ(input.Text(), "after");
        // The third frame drops the up edge and also the ended touch, which stays listed only
        // through the frame of its release.
        Step(input);
        EXPECT_FALSE(up(input));
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

TEST(InputKeys, EdgesLastOneFrameAndHeldFollowsTheKey) {
    Input input;
    Step(input, {KeyEvent{Key::A, true}});
    EXPECT_TRUE(input.IsKeyDown(Key::A));
    EXPECT_TRUE(input.IsKeyHeld(Key::A));
    EXPECT_FALSE(input.IsKeyHeld(Key::B));

    Step(input, {KeyEvent{Key::A, true}});  // a repeated press changes nothing
    EXPECT_FALSE(input.IsKeyDown(Key::A));
    EXPECT_TRUE(input.IsKeyHeld(Key::A));

    Step(input, {KeyEvent{Key::A, false}});
    EXPECT_TRUE(input.IsKeyUp(Key::A));
    EXPECT_FALSE(input.IsKeyHeld(Key::A));
    Step(input);
    EXPECT_FALSE(input.IsKeyUp(Key::A));
}

TEST(InputFrames, WheelTextAndDropsLastOneFrame) {
    Input input;
    // Several events of one kind add up within the frame: the wheel gives (0 + 0.5, 1 + 2) = (0.5,
    // 3), and the texts join in the order they were fed.
    Step(input, {WheelEvent{{0, 1}}, WheelEvent{{0.5f, 2}}, TextEvent{"你"}, TextEvent{"好"},
                 FileDropEvent{"maps/a.qmap"}});
    EXPECT_EQ(input.WheelDelta(), Vec2(0.5f, 3));
    EXPECT_EQ(input.Text(), "你好");
    ASSERT_EQ(input.DroppedFiles().size(), 1u);
    EXPECT_EQ(input.DroppedFiles()[0], "maps/a.qmap");
    Step(input);
    EXPECT_EQ(input.WheelDelta(), Vec2(0, 0));
    EXPECT_EQ(input.Text(), "");
    EXPECT_TRUE(input.DroppedFiles().empty());
}

}  // namespace
}  // namespace qb
