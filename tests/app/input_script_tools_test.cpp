// The input-script events the tools added: a press on an on-screen button found by its label,
// the mouse wheel, and the right and middle buttons. Each turns into the input a player's mouse
// makes, in the game's screen space (y up).
#include <gtest/gtest.h>

#include <variant>

#include "app/input_script.h"
#include "platform/ui/button_locator.h"

namespace qb {
namespace {

// A parse error is recorded without ending the test; the player then gets an empty script, so the
// missing result is never dereferenced.
InputScriptPlayer PlayerOf(const std::string& text) {
    std::string error;
    auto script = ParseInputScript(text, error);
    EXPECT_TRUE(script) << error;
    return InputScriptPlayer(script ? *script : InputScript{});
}

// The button is recorded by hand, so no UI has to be drawn. Its corners (100, 40) and (160, 100)
// give the middle (130, 70), which becomes (130, 650) once y is flipped in a window 720 high.
TEST(InputScriptTools, PressFindsTheButtonByLabelAndClicksItsMiddle) {
    ButtonLocator::BeginFrame();
    ButtonLocator::Record("Grid", {100, 40}, {160, 100});  // window pixels, y down
    InputScriptPlayer player = PlayerOf(R"({"events": [{"do": "press", "button": "Grid"},
                                                     {"do": "press", "button": "Nowhere"}]})");
    auto work = player.NextFrame({1280, 720}, {1280, 720});
    ASSERT_EQ(work.events.size(), 3u);
    // get_if gives null for another event type, so both pointers are asserted before they are
    // read.
    auto* down = std::get_if<MouseButtonEvent>(&work.events[1]);
    auto* up = std::get_if<MouseButtonEvent>(&work.events[2]);
    ASSERT_TRUE(down && up);
    EXPECT_TRUE(down->pressed);
    EXPECT_FALSE(up->pressed);
    EXPECT_EQ(down->position, Vec2(130, 720 - 70));
    // "Nowhere" was never recorded, so its press yields a frame without events.
    EXPECT_TRUE(player.NextFrame({1280, 720}, {1280, 720}).events.empty());  // not drawn: skipped
}

// Each scripted event takes its own NextFrame call. The point [10, 20] arrives as (10, 700), since
// 720 - 20 = 700, while the wheel delta keeps its sign and lands in y.
TEST(InputScriptTools, WheelAndMouseButtons) {
    InputScriptPlayer player = PlayerOf(R"({"events": [
        {"do": "wheel", "at": [10, 20], "delta": -2},
        {"do": "pointer", "phase": "down", "at": [5, 5], "button": "right"},
        {"do": "pointer", "phase": "up", "at": [5, 5], "button": "middle"}]})");
    auto wheel = player.NextFrame({1280, 720}, {1280, 720});
    ASSERT_EQ(wheel.events.size(), 2u);
    // The pointer moves to the point first, and the wheel event follows at index 1.
    EXPECT_EQ(std::get<MouseMoveEvent>(wheel.events[0]).position, Vec2(10, 700));
    EXPECT_EQ(std::get<WheelEvent>(wheel.events[1]).delta, Vec2(0, -2));
    auto right = player.NextFrame({1280, 720}, {1280, 720});
    // The button event is also second in its frame; std::get throws if another type sits there,
    // which fails the test.
    EXPECT_EQ(std::get<MouseButtonEvent>(right.events[1]).button, MouseButton::Right);
    auto middle = player.NextFrame({1280, 720}, {1280, 720});
    EXPECT_EQ(std::get<MouseButtonEvent>(middle.events[1]).button, MouseButton::Middle);
    EXPECT_FALSE(std::get<MouseButtonEvent>(middle.events[1]).pressed);
}

// Each case leaves out or spoils one field, and the error must contain that field's quoted name.
// The delta of 1e9 is a valid number, so it is refused for its size.
TEST(InputScriptTools, BadEventsNameTheProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (Case c :
         {Case{R"({"events": [{"do": "press"}]})", "\"button\""},
          Case{R"({"events": [{"do": "press", "button": ""}]})", "\"button\""},
          Case{R"({"events": [{"do": "wheel", "at": [1, 2]}]})", "\"delta\""},
          Case{R"({"events": [{"do": "wheel", "delta": 1}]})", "\"at\""},
          Case{R"({"events": [{"do": "wheel", "at": [1, 2], "delta": 1e9}]})", "\"delta\""},
          Case{R"({"events": [{"do": "pointer", "phase": "down", "at": [1, 2], "button": "x"}]})",
               "\"button\""}}) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace qb
