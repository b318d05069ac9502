// The beach ball: an inflatable ball of six coloured panels meeting at a white cap, lit as a
// glossy sphere. The seed tilts the ball, so the panels curve differently on every ball.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

struct BeachBallStyle {
    float diameterUnits = 1.0f;
};

Image PaintBeachBall(uint32_t seed, const BeachBallStyle& style = {});

}  // namespace qb
