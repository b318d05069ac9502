// The glass bottle: a green glass bottle with a long neck, a paper label and a cork, see-through
// except for its rim, with a bright streak of reflected light down one side.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct GlassBottleStyle {
    Vec2 sizeUnits{0.375f, 1.125f};
};

Image PaintGlassBottle(uint32_t seed, const GlassBottleStyle& style = {});

}  // namespace qb
