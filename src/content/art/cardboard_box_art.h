// The cardboard box: a taped shipping box with a fold line under the top flap, "this way up"
// arrows and an address label. The picture is the body plus the outline margin.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct CardboardBoxStyle {
    Vec2 sizeUnits{1, 0.875f};
};

Image PaintCardboardBox(uint32_t seed, const CardboardBoxStyle& style = {});

}  // namespace qb
