// The snow cloud: a small fat winter cloud, puffs of white on top and a grey-blue belly, that
// drifts where it is put and lets the snow fall.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct SnowCloudStyle {
    Vec2 sizeUnits{1.25f, 0.75f};
};

Image PaintSnowCloud(uint32_t seed, const SnowCloudStyle& style = {});

}  // namespace qb
