// The snow globe: a glass ball on a turned wooden base with a brass plaque. Two scenes can be
// inside: a snowy fir tree (the first variant) or a snowman with a carrot nose (the second).
// The flurry inside is a separate transparent picture over the glass, white snow for the
// first variant and gold glitter for the second, so the globe can swap both at once.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct SnowGlobeStyle {
    Vec2 sizeUnits{0.75f, 0.875f};
    bool secondVariant = false;
};

Image PaintSnowGlobe(uint32_t seed, const SnowGlobeStyle& style = {});
// Flakes or glitter inside the glass, the size of the globe picture.
Image PaintSnowGlobeFlurry(uint32_t seed, const SnowGlobeStyle& style = {});

}  // namespace qb
