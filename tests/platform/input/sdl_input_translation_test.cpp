// SDL events to InputEvents: coordinates into screen space (pixels, y up), keys, and the
// synthetic duplicates SDL makes between touch and mouse, which must never reach Input.
#include "platform/input/sdl_input_translation.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace qb {
namespace {

// A 100 x 50 window whose drawable is 200 x 100 pixels (HiDPI factor 2).
const ScreenMetrics kScreen{{100, 50}, {200, 100}};

// `which` decides whether the event counts as real: the tests pass 0 for a real mouse and
// SDL_TOUCH_MOUSEID for the copy SDL makes from a touch. x and y are window units with y down, not
// pixels.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse builders, x and y here are fractions of the window from 0 to 1, with y down, so
// they must be scaled by the drawable size directly.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is filled in, so the translation has to work from the key's place on the
// keyboard and not from the character it types. A nonzero `repeat` marks the system's auto-repeat
// of a held key.
SDL_Event KeyDown(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlInputTranslation, PositionsBecomePixelsWithYUp) {
    // Window units are doubled to pixels, (10, 5) to (20, 10), and y is then flipped within the
    // drawable's height: 100 - 10 = 90.
    auto mouse = TranslateSdlEvent(MouseMotion(0, 10, 5), kScreen);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(std::get<MouseMoveEvent>(*mouse).position, Vec2(20, 90));

    // The fractions scale by the drawable: 0.25 * 200 = 50 and 0.1 * 100 = 10, which flips to 90.
    // Using the window size instead would give half of each.
    auto finger = TranslateSdlEvent(Finger(SDL_FINGERDOWN, 3, 8, 0.25f, 0.1f), kScreen);
    ASSERT_TRUE(finger);
    const auto& touch = std::get<TouchEvent>(*finger);
    EXPECT_EQ(touch.position, Vec2(50, 90));
    EXPECT_EQ(touch.device, 3);
    EXPECT_EQ(touch.finger, 8);
    EXPECT_EQ(touch.action, TouchAction::Began);
}

TEST(SdlInputTranslation, SyntheticDuplicatesAreDropped) {
    // The copies go both ways, mouse events made from touches and finger events made from the
    // mouse. Press, motion and release must all be dropped, since one that slips through would
    // reach Input as a second pointer source.
    const SDL_Event synthetic[] = {
        MouseMotion(SDL_TOUCH_MOUSEID, 1, 1),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 1, 1),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 1, 1),
        Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f),
        Finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f),
        Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f),
    };
    for (const SDL_Event& e : synthetic) EXPECT_FALSE(TranslateSdlEvent(e, kScreen)) << e.type;
}

// What SDL sends for one finger tap on a touch screen (with its mouse emulation on), and for
// one mouse click with touch emulation on: either way the game sees exactly one touch and
// one press of the pointer.
TEST(SdlInputTranslation, TouchAndMouseReachInputAsOnePointer) {
    // `down` and `up` are fed as two separate frames, because Input would hold back a release that
    // came in the same frame as its press.
    struct Case {
        const char* name;
        std::vector<SDL_Event> down, up;
        bool isMouse;
    };
    const Case cases[] = {
        {"finger",
         {Finger(SDL_FINGERDOWN, 1, 5, 0.5f, 0.5f), MouseMotion(SDL_TOUCH_MOUSEID, 50, 25),
          MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 50, 25)},
         {Finger(SDL_FINGERUP, 1, 5, 0.5f, 0.5f),
          MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 50, 25)},
         false},
        {"mouse",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 0, 50, 25),
          Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f)},
         {MouseButton(SDL_MOUSEBUTTONUP, 0, 50, 25),
          Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input input;
        // The same frame order as a game loop, with the translation in front. A dropped event
        // comes back as an empty optional and is never fed.
        auto frame = [&](const std::vector<SDL_Event>& events) {
            input.EndFrame();
            for (const SDL_Event& e : events)
                if (auto translated = TranslateSdlEvent(e, kScreen)) input.Feed(*translated);
            input.BeginFrame();
        };
        frame(c.down);
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetFirstTouch().isMouse, c.isMouse);
        EXPECT_TRUE(input.IsPointerDown());
        // Both routes meet at the same pixel: the mouse's (50, 25) doubled, and the finger's
        // halves of 200 x 100. This is the centre, so the y flip leaves it unchanged.
        EXPECT_EQ(input.PointerPosition(), Vec2(100, 50));
        frame(c.up);
        // The ended touch is still listed in this frame. A count of 2 would mean that a synthetic
        // copy had been tracked as well.
        EXPECT_EQ(input.TouchCount(), 1);
        EXPECT_TRUE(input.IsPointerUp());
    }
}

TEST(SdlInputTranslation, KeysMapByPositionAndRepeatsAreDropped) {
    // The pairs take both ends of the letters and digits. Zero has its own entry because SDL's
    // scancodes place it after 9, not before 1.
    const std::pair<SDL_Scancode, Key> mapped[] = {
        {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Num1},       {SDL_SCANCODE_9, Key::Num9},
        {SDL_SCANCODE_0, Key::Num0},       {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    };
    for (auto [code, key] : mapped) {
        auto e = TranslateSdlEvent(KeyDown(code), kScreen);
        ASSERT_TRUE(e) << code;
        EXPECT_EQ(std::get<KeyEvent>(*e).key, key) << code;
        EXPECT_TRUE(std::get<KeyEvent>(*e).pressed);
    }
    // The same A key that maps when fresh gives nothing as a repeat. The second key is a fresh
    // press but also yields no event, so callers must expect an empty result for a key press.
    EXPECT_FALSE(TranslateSdlEvent(KeyDown(SDL_SCANCODE_A, 1), kScreen));
    EXPECT_FALSE(TranslateSdlEvent(KeyDown(SDL_SCANCODE_APPLICATION), kScreen));
}

TEST(SdlInputTranslation, TextAndDroppedFilesAreCopied) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "确定");
    auto t = TranslateSdlEvent(text, kScreen);
    ASSERT_TRUE(t);
    EXPECT_EQ(std::get<TextEvent>(*t).utf8, "确定");

    // The path lives on the stack, so the translation must copy it and must not free it; releasing
    // SDL's string is left to the caller.
    char path[] = "shared/picture.png";
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = path;
    auto d = TranslateSdlEvent(drop, kScreen);
    ASSERT_TRUE(d);
    EXPECT_EQ(std::get<FileDropEvent>(*d).path, "shared/picture.png");
}

}  // namespace
}  // namespace qb
