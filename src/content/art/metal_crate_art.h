// The metal crate: a raised steel frame with riveted corner plates around a recessed, brushed
// panel stiffened by an embossed cross. The picture is the body plus the outline margin.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct MetalCrateStyle {
    Vec2 sizeUnits{1, 1};
};

Image PaintMetalCrate(uint32_t seed, const MetalCrateStyle& style = {});

}  // namespace qb
