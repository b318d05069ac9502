// The geometry of the colour wheel: a hue ring around a saturation/value square. Offsets are
// measured from the wheel's centre in screen points with y growing downwards (as ImGui draws).
// Hue 0 (red) sits at the right and grows anticlockwise as seen on screen; in the square,
// saturation grows to the right and value grows upwards. A press decides once which part it
// steers (the ring, the square or nothing), so a drag that crosses from one into the other keeps
// steering the part it began on.
#pragma once

#include "platform/core/math.h"
#include "platform/ui/color_hsv.h"

namespace qb {

enum class ColorWheelPart { None, Ring, Square };

struct ColorWheelShape {
    float radius = 0;         // outer edge of the ring
    float ringThickness = 0;  // width of the ring, inwards from the edge

    float InnerRadius() const { return radius - ringThickness; }
    // Half the side of the square, leaving a tenth of the inner radius free around it.
    float SquareHalfSide() const { return InnerRadius() * 0.9f * 0.70710678f; }
};

// Which part a press at `offset` lands on.
ColorWheelPart ColorWheelPartAt(const ColorWheelShape& shape, Vec2 offset);
// The hue (degrees, [0, 360)) the ring gives for a pointer at `offset`; any offset but the
// centre itself has one, so the ring keeps steering when the pointer slides off it.
float ColorWheelHueAt(Vec2 offset);
// Saturation and value for a pointer at `offset`, clamped to the square's edges.
Vec2 ColorWheelSaturationValueAt(const ColorWheelShape& shape, Vec2 offset);
// Where the ring's and the square's markers stand for `hsv` (offsets from the centre).
Vec2 ColorWheelHueMarker(const ColorWheelShape& shape, float hue);
Vec2 ColorWheelSquareMarker(const ColorWheelShape& shape, Hsv hsv);

}  // namespace qb
