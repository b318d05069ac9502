// The wooden chair, seen from the side facing right and a little from behind: a tall back post
// with a rounded top, two back rails running to the far post, a plank seat, a front leg and a
// stretcher between the legs.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct WoodenChairStyle {
    Vec2 sizeUnits{0.75f, 1.25f};
};

Image PaintWoodenChair(uint32_t seed, const WoodenChairStyle& style = {});

}  // namespace qb
