// The traffic cone: a bright orange plastic cone on a square black rubber foot, with two white
// reflective bands, lit round like the cone it is.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct TrafficConeStyle {
    Vec2 sizeUnits{0.625f, 0.875f};
};

Image PaintTrafficCone(uint32_t seed, const TrafficConeStyle& style = {});

}  // namespace qb
