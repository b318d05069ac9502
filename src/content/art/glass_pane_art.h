// The glass pane: a tall sheet of window glass in a thin pine frame, faintly blue, with two
// diagonal streaks of reflected light; and the shards it breaks into.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct GlassPaneStyle {
    Vec2 sizeUnits{1, 1.5f};
};

Image PaintGlassPane(uint32_t seed, const GlassPaneStyle& style = {});
// One jagged shard of the pane, a few pixels across; `index` picks its shape.
Image PaintGlassShard(uint32_t seed, int index);

}  // namespace qb
