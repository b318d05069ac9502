// The plank: a long board with grain along its length, darker end grain and the odd knot.
// The picture is the body plus the outline margin.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct PlankStyle {
    Vec2 sizeUnits{2, 0.25f};
};

Image PaintPlank(uint32_t seed, const PlankStyle& style = {});

}  // namespace qb
