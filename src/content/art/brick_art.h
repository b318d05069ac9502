// The brick: a fired-clay brick seen from its long side, with crumbly chipped corners, grit and
// a few darker burn patches. The picture is the body plus the outline margin.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct BrickStyle {
    Vec2 sizeUnits{0.75f, 0.375f};
};

Image PaintBrick(uint32_t seed, const BrickStyle& style = {});

}  // namespace qb
