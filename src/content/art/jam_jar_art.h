// The jam jar: a squat glass jar with a gold screw lid, strawberry jam showing through the
// glass up to two thirds, and a paper label that says so.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct JamJarStyle {
    Vec2 sizeUnits{0.625f, 0.75f};
};

Image PaintJamJar(uint32_t seed, const JamJarStyle& style = {});

}  // namespace qb
