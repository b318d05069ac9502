// The lantern: an old brass oil lantern with a ring handle, a vented cap, a glass chamber with
// the flame inside between two frame posts, and a round base. Its light is added in the world.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct LanternStyle {
    Vec2 sizeUnits{0.625f, 1};
    bool lit = true;  // an unlit lantern shows only the wick
};

Image PaintLantern(uint32_t seed, const LanternStyle& style = {});
// Where the flame burns, in world units from the picture's centre: the lantern's light sits
// there.
Vec2 LanternFlameOffset(const LanternStyle& style = {});

}  // namespace qb
