// The porcelain vase: a white round-bellied vase with a narrow neck and a flared lip, painted
// with a blue band and a wave pattern round the belly; and the shards it breaks into.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct VaseStyle {
    Vec2 sizeUnits{0.6875f, 1.0f};
};

Image PaintVase(uint32_t seed, const VaseStyle& style = {});
// One curved shard of porcelain; `index` picks its shape, odd ones carry some of the blue.
Image PaintVaseShard(uint32_t seed, int index);

}  // namespace qb
