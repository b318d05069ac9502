// The oil drum: a painted steel drum standing upright, with rolled rims, two rolling hoops, a
// yellow hazard diamond and a few chips in the paint showing bare steel.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct OilDrumStyle {
    Vec2 sizeUnits{0.875f, 1.25f};
};

Image PaintOilDrum(uint32_t seed, const OilDrumStyle& style = {});

}  // namespace qb
