// The world clock: the three states, what the buttons switch between, the percentage text and
// the effects pitch that follows the time scale.
#include <gtest/gtest.h>

#include <string>

#include "common/settings.h"
#include "platform/audio/audio_mixer.h"
#include "platform/input/input.h"
#include "world/world_links.h"
#include "world/world_shortcuts.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

// Drives the world clock through the same calls the buttons make and reads the result from the
// scene's time scale, the clock's text and flags, and the mixer's pitch. ClockTest steps one frame
// before each test body, so those tests start from a clock that is already running. The drag tests
// swap the WorldLinks hooks for counters, and the shortcut test feeds key events through an Input
// of its own. The last test builds its world without ClockTest, because it needs to press a button
// before that first frame.
class ClockTest : public ::testing::Test {
  protected:
    ClockTest() {
        world.Frame();  // the clock resumes on its first frame
    }
    float Scale() { return world.scene.time().timeScale; }
    // The fallback of -1 lies outside the scales 0 to 1 used here, so a missing mixer parameter
    // fails the comparison instead of passing as a pitch.
    float Pitch() { return AudioMixer::Main().GetFloat("EffectsPitch").value_or(-1); }
    WorldFixture world;
    TimeManager& clock() { return *world.clock; }
};

TEST_F(ClockTest, ButtonsMoveBetweenRunningSlowMotionAndPaused) {
    struct Press {
        const char* button;
        float scale;
        const char* text;
        bool paused, slowMo;
    };
    // The rows run in order on one clock, so each starts from the state the row before it left.
    // The third press resumes to 1.0 although slow motion at 0.2 was active before the pause.
    const Press presses[] = {
        {"slow", 0.2f, "20\n%", false, true},
        {"pause", 0.0f, "0\n%", true, false},     // pause during slow motion pauses
        {"pause", 1.0f, "100\n%", false, false},  // and resumes at full speed
        {"slow", 0.2f, "20\n%", false, true},
        {"slow", 1.0f, "100\n%", false, false},
    };
    EXPECT_EQ(clock().timePercent, "100\n%");
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.button) + " -> " + p.text);
        if (std::string(p.button) == "slow")
            clock().SlowTime();
        else
            clock().ChangeTime();
        EXPECT_FLOAT_EQ(Scale(), p.scale);
        EXPECT_EQ(clock().timePercent, p.text);
        EXPECT_EQ(TimeManager::isPaused, p.paused);
        EXPECT_EQ(clock().slowMo, p.slowMo);
        EXPECT_FLOAT_EQ(Pitch(), p.scale) << "object sounds follow the clock";
    }
}

TEST_F(ClockTest, SlowMotionTakesThePercentageFromTheSettingsAndRoundsHalvesToEven) {
    Settings::slowMoPercentage = 35;
    clock().SlowTime();
    EXPECT_EQ(clock().timePercent, "35\n%");
    // 0.125 is exact in binary, so the product is exactly 12.5 and tests the tie: rounding halves
    // up would show 13. The scale is set directly here, so the text is recomputed by the explicit
    // call.
    world.scene.time().timeScale = 0.125f;  // 12.5 % shows as 12
    clock().CalculatePercent();
    EXPECT_EQ(clock().timePercent, "12\n%");
}

TEST_F(ClockTest, PausingStopsPhysicsAndGameTimeSequences) {
    GameObject* crate = world.DragOut(kCrateId, {0, 10});
    clock().ChangeTime();
    // DragOut has already stepped one frame, so the crate is in motion when the pause comes.
    // Thirty more frames are half a second, enough for any leftover falling to show.
    Vec2 before = crate->transform().position();
    for (int i = 0; i < 30; ++i) world.Frame();
    EXPECT_EQ(crate->transform().position(), before);
}

TEST_F(ClockTest, ForcePauseRemembersTheScaleWithoutShowingPaused) {
    clock().SlowTime();
    clock().ForcePause(true);
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FALSE(TimeManager::isPaused);
    // Releasing the forced pause returns to the slow motion scale of 0.2, not to full speed.
    clock().ForcePause(false);
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
}

TEST_F(ClockTest, PausingEndsARunningDragAndResumingEndsThePausedOne) {
    GameObject* crate = world.DragOut(kCrateId, {0, 0});
    PhysicalBehaviour* held = crate->GetComponent<PhysicalBehaviour>();
    int ended = 0, endedPaused = 0;
    // The lambda captures held by reference, so clearing held further down changes what the clock
    // sees as dragged without a new override.
    LateBoundOverride dragged(WorldLinks::draggedObject, [&] { return held; });
    LateBoundOverride endDrag(WorldLinks::endDrag, [&] { ++ended; });
    // A call with destroyed set adds 100 instead of 1, so one counter checks both the number of
    // calls and the flag.
    LateBoundOverride endPauseDrag(WorldLinks::endPauseDrag,
                                   [&](bool destroyed) { endedPaused += destroyed ? 100 : 1; });
    clock().ChangeTime();
    EXPECT_EQ(ended, 1);
    clock().ChangeTime();
    EXPECT_EQ(endedPaused, 1) << "the object is still there: nothing was destroyed";
    held = nullptr;  // nothing dragged: the buttons leave the drag tool alone
    clock().ChangeTime();
    clock().ChangeTime();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedPaused, 1);
}

TEST_F(ClockTest, SpaceTogglesPauseAndCtrlZUndoes) {
    world.DragOut(kCrateId, {0, 0});
    Input input;
    // One full key stroke: press, update, release, update. The second update proves that letting
    // go triggers nothing, as a second toggle would cancel the pause, and it leaves the keys up so
    // that the next Space counts as a new press.
    auto press = [&](std::initializer_list<Key> keys) {
        input.EndFrame();
        for (Key k : keys) input.Feed(KeyEvent{.key = k, .pressed = true});
        input.BeginFrame();
        UpdateWorldShortcuts(input, nullptr);
        input.EndFrame();
        for (Key k : keys) input.Feed(KeyEvent{.key = k, .pressed = false});
        input.BeginFrame();
        UpdateWorldShortcuts(input, nullptr);
    };
    press({Key::Space});
    EXPECT_TRUE(TimeManager::isPaused);
    press({Key::Z});
    EXPECT_EQ(world.registry->allObjects.size(), 1u) << "Z alone is no shortcut";
    press({Key::LeftCtrl, Key::Z});
    EXPECT_TRUE(world.registry->allObjects.empty());
    press({Key::Space});
    EXPECT_FALSE(TimeManager::isPaused);
}

TEST(ClockBeforeTheFirstFrame, APauseOrSlowMotionGivenBeforeItHolds) {
    struct Case {
        const char* button;
        float scale;
        bool paused, slowMo;
    };
    for (Case c : {Case{"pause", 0.0f, true, false}, Case{"slow", 0.2f, false, true},
                   Case{"none", 1.0f, false, false}}) {
        SCOPED_TRACE(c.button);
        Settings::slowMoPercentage = 20;
        WorldFixture world;
        if (std::string(c.button) == "pause") world.clock->ChangeTime();
        if (std::string(c.button) == "slow") world.clock->SlowTime();
        // The clock resumes on its first frame, which must not overwrite the earlier press. The
        // second frame shows that the state also lasts.
        world.Frame();
        world.Frame();
        EXPECT_FLOAT_EQ(world.scene.time().timeScale, c.scale);
        EXPECT_EQ(TimeManager::isPaused, c.paused);
        EXPECT_EQ(world.clock->slowMo, c.slowMo);
        EXPECT_EQ(world.clock->timePercent,
                  std::to_string(static_cast<int>(c.scale * 100)) + "\n%");
    }
}

}  // namespace
}  // namespace qb::test
