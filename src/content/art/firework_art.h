// The firework rocket: a striped paper tube with a pointed cap, standing on its guide stick,
// its fuse poking out at the bottom of the tube.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

inline constexpr Vec2 kFireworkSize{0.24f, 1.1f};  // world units

Image PaintFirework(uint32_t seed);
// Where the exhaust leaves the tube, from the picture's centre, in world units.
Vec2 FireworkNozzleOffset();

}  // namespace qb
