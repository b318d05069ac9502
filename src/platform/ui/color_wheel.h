// ColorWheel: our colour control, a hue ring around a saturation/value square, sized for a
// finger (the ring is a touch target wide). The press decides what it steers: begun on the ring
// it turns the hue, begun in the square it sets saturation and value, and it keeps steering
// that part until it lifts, wherever the pointer slides (color_wheel_math.h).
//
// The wheel keeps no colour of its own: the caller holds the Hsv, so a grey or black colour
// keeps the hue the caller had and dragging through black does not lose it.
#pragma once

#include "platform/ui/color_hsv.h"
#include "platform/ui/color_wheel_math.h"

namespace qb {

class UiContext;

// The shape the wheel takes for a `radius` in points (0: the default size).
ColorWheelShape ColorWheelShapeFor(UiContext& ui, float radius = 0);

// Draws the wheel `id` (unique in the current ImGui ID scope) at the cursor of the current
// window and steers `hsv` with the pointer. True in a frame that changed it.
bool ColorWheel(UiContext& ui, const char* id, Hsv& hsv, float radius = 0);

}  // namespace qb
