// The wooden crate: a nailed frame of four boards around a recessed panel of horizontal planks,
// with a diagonal brace across the panel. The picture is the body plus the outline margin.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct WoodenCrateStyle {
    Vec2 sizeUnits{1, 1};
};

Image PaintWoodenCrate(uint32_t seed, const WoodenCrateStyle& style = {});

}  // namespace qb
