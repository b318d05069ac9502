// On-screen joystick: a round pad at the cursor of the current ImGui window that follows the
// finger which began on it (any finger, or the mouse) until that finger lifts, even if it
// slides off the pad. Several joysticks work at once, one finger each (see touch_zones.h).
// The value is x to the right and y up, each -1..1 (joystick_math.h); 0, 0 while untouched.
#pragma once

#include "platform/core/math.h"

namespace qb {

class UiContext;

// Draws the joystick `id` (unique in the current ImGui ID scope) with a `radius` in points;
// radius 0 uses twice the touch target. Returns this frame's value.
Vec2 Joystick(UiContext& ui, const char* id, float radius = 0);

}  // namespace qb
