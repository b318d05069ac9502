// InputEvent: one thing the player did, in screen space (see touch.h), independent of where
// it came from: SDL (sdl_input_translation.h) or a scripted source that replays recorded or
// hand-written events. Events are plain values; a script builds them with designated
// initialisers, e.g. TouchEvent{.finger = 1, .action = TouchAction::Began, .position = {x, y}}.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace qb {

enum class TouchAction { Began, Moved, Ended, Cancelled };

// A finger is named by its device and the device's own finger number; Input maps each pair
// to a small touch id while the finger is down.
struct TouchEvent {
    int64_t device = 0;
    int64_t finger = 0;
    TouchAction action = TouchAction::Began;
    Vec2 position;
};

enum class MouseButton { Left, Right, Middle };
inline constexpr int kMouseButtonCount = 3;

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool pressed = true;
    Vec2 position;
};

// Wheel steps; y > 0 scrolls up (away from the player), x > 0 scrolls right.
struct WheelEvent {
    Vec2 delta;
};

// Physical key press or release; auto-repeat is not an event.
struct KeyEvent {
    Key key = Key::Unknown;
    bool pressed = true;
};

// Characters typed, UTF-8, after the keyboard layout and IME.
struct TextEvent {
    std::string utf8;
};

// A file dropped onto the window; the path is the one the desktop gave.
struct FileDropEvent {
    std::string path;
};

using InputEvent = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent,
                                TextEvent, FileDropEvent>;

}  // namespace qb
