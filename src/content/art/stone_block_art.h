// The stone block: a cut stone with chipped corners, weathered patches, grit and a crack or two.
// The picture is the body plus the outline margin; chips leave the corners transparent.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct StoneBlockStyle {
    Vec2 sizeUnits{1, 1};
};

Image PaintStoneBlock(uint32_t seed, const StoneBlockStyle& style = {});

}  // namespace qb
