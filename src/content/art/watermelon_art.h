// The watermelon: a big oval melon with dark wavy stripes that follow its curve, a pale patch
// where it lay in the field and a dry stalk at one end.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct WatermelonStyle {
    Vec2 sizeUnits{1.25f, 0.875f};
};

Image PaintWatermelon(uint32_t seed, const WatermelonStyle& style = {});

}  // namespace qb
