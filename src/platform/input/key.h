// Key: the keyboard keys the game and its text fields read, named by their position on a US
// layout (the physical key, so WASD stays where it is on any layout). Characters typed into
// fields do not come from keys but from text events, which follow the player's layout and IME.
// Every value is below kKeyCount, so a key can index a flat array.
#pragma once

#include <cstdint>

namespace qb {

// clang-format off
enum class Key : uint16_t {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, KeypadEnter, Tab, Backspace, Space, Delete, Insert,
    Home, End, PageUp, PageDown, Left, Right, Up, Down,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Apostrophe, Comma, Period, Slash,
    Backslash, Grave,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftSuper, RightSuper,
    Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

}  // namespace qb
