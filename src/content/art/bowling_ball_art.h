// The bowling ball: a heavy, polished ball of swirled purple resin with three finger holes and
// one bright glint. Dense and glossy, it must read as far heavier than the rubber balls.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

struct BowlingBallStyle {
    float diameterUnits = 0.75f;
};

Image PaintBowlingBall(uint32_t seed, const BowlingBallStyle& style = {});

}  // namespace qb
