// The two mines of the Pyrotechnic page. The landmine is a squat olive disc seen from the side,
// its pressure plate raised on top and a row of bolts round its rim. The falling mine is an
// aerial bomb standing on its tail fins with its red nose up: dropped, it turns nose-first.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

inline constexpr Vec2 kLandmineSize{0.8f, 0.25f};      // world units
inline constexpr Vec2 kFallingMineSize{0.42f, 0.94f};  // world units

Image PaintLandmine(uint32_t seed);
Image PaintFallingMine(uint32_t seed);

}  // namespace qb
