// The suitcase: a brown leather travelling case with a carrying handle, two buckled straps,
// brass corner guards and a stitched seam round its face.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct SuitcaseStyle {
    Vec2 sizeUnits{1.125f, 0.875f};  // the handle takes the top eighth
};

Image PaintSuitcase(uint32_t seed, const SuitcaseStyle& style = {});

}  // namespace qb
