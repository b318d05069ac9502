// SDL to InputEvent. SDL reports window coordinates with y down and fingers in 0..1 of the
// window; both become drawable pixels with y up here, the only place that knows SDL's conventions.
#include "platform/input/sdl_input_translation.h"

#include <SDL.h>

namespace qb {
namespace {

// Scales window units to drawable pixels, then flips y. With an 800x600 window and a 1600x1200
// drawable, (100, 50) becomes (200, 1100).
Vec2 FromWindowPoint(float x, float y, const ScreenMetrics& s) {
    // A window size of zero falls back to a ratio of 1, which avoids dividing by zero.
    const float sx = s.windowSize.x > 0 ? s.pixelSize.x / s.windowSize.x : 1.0f;
    const float sy = s.windowSize.y > 0 ? s.pixelSize.y / s.windowSize.y : 1.0f;
    return {x * sx, s.pixelSize.y - y * sy};
}

// SDL reports fingers in 0..1 of the window, y down.
Vec2 FromNormalisedPoint(float x, float y, const ScreenMetrics& s) {
    // Fractions multiply the pixel size directly, so the window size plays no part: (0.25, 0.25)
    // on a 1600x1200 drawable gives (400, 900).
    return {x * s.pixelSize.x, (1.0f - y) * s.pixelSize.y};
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            // Other buttons, such as side buttons, have no slot in Input's button arrays, so the
            // caller drops their events.
            return std::nullopt;
    }
}

// Ranges are mapped by offset, which works only while Key keeps its letters, digits and function
// keys in the same consecutive order as SDL's scancodes. SDL_SCANCODE_D is three past A and so
// becomes Key::D. Inserting a value inside one of these runs in Key would shift every key after
// it.
Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        // Zero needs its own case: SDL places it after 9, while Key places Num0 before Num1.
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_KP_ENTER:
            return Key::KeypadEnter;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Apostrophe;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_GRAVE:
            return Key::Grave;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_LGUI:
            return Key::LeftSuper;
        case SDL_SCANCODE_RGUI:
            return Key::RightSuper;
        default:
            // Keys without a counterpart, F13 for example, end here, and TranslateSdlEvent
            // discards them.
            return Key::Unknown;
    }
}

std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& f, TouchAction action,
                                          const ScreenMetrics& s) {
    // SDL can synthesise finger events from the mouse. Passing them on would make one click both a
    // mouse touch and a finger touch.
    if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    return TouchEvent{.device = f.touchId,
                      .finger = f.fingerId,
                      .action = action,
                      .position = FromNormalisedPoint(f.x, f.y, s)};
}

}  // namespace

// Reads both sizes because they differ on high-DPI displays, where one window unit covers several
// pixels. Metrics taken before a resize would place later events wrongly, so they need to be
// queried again.
ScreenMetrics QueryScreenMetrics(SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // Using the window size for both makes the scale 1, so positions still convert.
    if (pw <= 0 || ph <= 0) {  // no GL drawable (a window without a context)
        pw = w;
        ph = h;
    }
    return {{static_cast<float>(w), static_cast<float>(h)},
            {static_cast<float>(pw), static_cast<float>(ph)}};
}

// An empty result means the event holds nothing for Input. The result owns its strings, so it can
// wait in Input's queue after the SDL event has been reused.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const ScreenMetrics& s) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            return TranslateFinger(event.tfinger, TouchAction::Began, s);
        case SDL_FINGERMOTION:
            return TranslateFinger(event.tfinger, TouchAction::Moved, s);
        case SDL_FINGERUP:
            // No branch here produces TouchAction::Cancelled; every finger lift arrives as Ended.
            return TranslateFinger(event.tfinger, TouchAction::Ended, s);
        case SDL_MOUSEMOTION:
            // The reverse of the check in TranslateFinger: SDL also synthesises mouse events from
            // touches, and the finger already arrives through its own events. The button and wheel
            // cases below repeat the test for the same reason.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return MouseMoveEvent{FromWindowPoint(static_cast<float>(event.motion.x),
                                                  static_cast<float>(event.motion.y), s)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            auto button = ToMouseButton(event.button.button);
            if (!button) return std::nullopt;
            // Press and release share this path and differ only in the event type, which sets the
            // pressed flag.
            return MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN,
                                    FromWindowPoint(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y), s)};
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // SDL reports reversed values under flipped (natural) scrolling, so they are negated
            // to keep y > 0 meaning up: a flipped preciseY of -1.5 becomes 1.5. The precise fields
            // keep fractions of a step from touchpads and fine wheels.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            return WheelEvent{{event.wheel.preciseX * flip, event.wheel.preciseY * flip}};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL resend SDL_KEYDOWN; dropping the repeats leaves one KeyEvent
            // for each change of state.
            if (event.key.repeat) return std::nullopt;
            // Uses the scancode rather than the keycode, so the result follows the key's position
            // and not the active layout.
            Key key = ToKey(event.key.keysym.scancode);
            if (key == Key::Unknown) return std::nullopt;
            return KeyEvent{key, event.type == SDL_KEYDOWN};
        }
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_DROPFILE:
            // A null path must be caught here, because building a std::string from a null pointer
            // is undefined.
            if (!event.drop.file) return std::nullopt;
            return FileDropEvent{event.drop.file};
        default:
            return std::nullopt;
    }
}

}  // namespace qb
