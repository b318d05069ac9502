// The barrel: wooden staves bulging at the middle, held by iron hoops, lit as a cylinder.
// The picture is the body plus the outline margin; the bulge leaves the corners transparent.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct BarrelStyle {
    Vec2 sizeUnits{0.875f, 1.125f};
    int staves = 5;
};

Image PaintBarrel(uint32_t seed, const BarrelStyle& style = {});

}  // namespace qb
