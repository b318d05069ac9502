// The ladder: two long wooden rails with round rungs between them, each rung in the shade of
// the rails it is fitted into.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct LadderStyle {
    Vec2 sizeUnits{0.75f, 3};
    float rungSpacingUnits = 0.375f;
};

Image PaintLadder(uint32_t seed, const LadderStyle& style = {});

}  // namespace qb
