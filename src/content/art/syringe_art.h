// The syringe: a clear glass barrel half full of a coloured liquid, a white plunger with its
// thumb pad behind it, a steel hub and needle in front, and a small paper label on the barrel
// that carries a mark of what is inside. One drawing for every medicine: the liquid's colour
// and the label's mark tell them apart, both readable at inventory size.
//
// The picture lies along +x: plunger on the left, needle point on the right, on the centre line.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

// A 5 x 5 pixel mark, one row per string from the top, '#' painted, anything else clear.
using SyringeMark = std::array<std::string_view, 5>;

// The drawing is 32 x 15 pixels (1 x 0.47 units) plus its outline.
struct SyringeStyle {
    Color liquid{0.8f, 0.2f, 0.2f, 1};
    Color markColor{0.15f, 0.15f, 0.2f, 1};
    SyringeMark mark{"     ", "     ", "     ", "     ", "     "};
};

Image PaintSyringe(const SyringeStyle& style);
// The point of the needle (the picture's right edge, on its centre line), from the picture's
// centre, in world units.
Vec2 SyringeNeedleTip(const SyringeStyle& style = {});

}  // namespace qb
