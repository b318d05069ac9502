// The pillow: a plump striped cushion whose sides sag between its four pointed corners,
// rounded by the light like something soft, with a stitched seam round its edge.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct PillowStyle {
    Vec2 sizeUnits{1.25f, 0.625f};
};

Image PaintPillow(uint32_t seed, const PillowStyle& style = {});

}  // namespace qb
