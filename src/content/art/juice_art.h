// The juice a hurt fruit creature spills: the drops that fly off a wound and the splats they
// leave where they land. Flat juice colour with a lighter glint and a darker rim, no outline:
// they are effects, not items.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

// A round drop, 4 x 4 pixels.
Image PaintJuiceDrop(Color juice);
// A flat splat about 12 x 5 pixels with a droplet or two beside it; the seed varies its outline.
Image PaintJuiceSplat(Color juice, uint32_t seed);

}  // namespace qb
