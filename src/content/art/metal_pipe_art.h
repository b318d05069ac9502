// The metal pipe: a length of steel pipe lying on its side, rounded by the light along its
// length, with a bolted flange collar at each end.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct MetalPipeStyle {
    Vec2 sizeUnits{2, 0.375f};  // the flanges are the full height, the pipe two thirds of it
};

Image PaintMetalPipe(uint32_t seed, const MetalPipeStyle& style = {});

}  // namespace qb
