// Hue, saturation and value: the colour picker's coordinates. Hue is in degrees [0, 360),
// saturation and value in 0..1. Alpha passes through unchanged. Converting a grey or black
// colour gives hue 0 (and saturation 0 for grey): the picker keeps its own hue for those, so
// dragging through grey does not snap the hue bar back to red.
#pragma once

#include "platform/core/math.h"

namespace qb {

struct Hsv {
    float h = 0, s = 0, v = 0, a = 1;
};

Hsv ColorToHsv(Color c);
Color HsvToColor(Hsv hsv);

}  // namespace qb
