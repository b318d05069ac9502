// The football: a white leather ball with the black pentagon patches of a stitched ball,
// placed on the sphere in 3D and turned by the seed, so every ball shows a different face.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

struct FootballStyle {
    float diameterUnits = 0.75f;
};

Image PaintFootball(uint32_t seed, const FootballStyle& style = {});

}  // namespace qb
