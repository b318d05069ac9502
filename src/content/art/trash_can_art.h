// The trash can: a ribbed galvanised dustbin, slightly narrower at the foot, with a domed lid
// and a handle on top.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct TrashCanStyle {
    Vec2 sizeUnits{0.875f, 1.125f};
};

Image PaintTrashCan(uint32_t seed, const TrashCanStyle& style = {});

}  // namespace qb
