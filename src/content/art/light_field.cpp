// Rounding of light levels to palette steps; see light_field.h.
#include "content/art/light_field.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"

namespace qb {

// Sizes the level grid, where a negative size yields no storage, and rounds levels to whole
// palette steps.
LightField::LightField(int w, int h, float fill)
    : width(w),
      height(h),
      levels(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)), fill) {}

// Halves round up: 0.5 gives 1 and -0.5 gives 0. Outside the grid the level counts as 0.
int LightField::LevelAt(int x, int y, float dither) const {
    float level = Get(x, y);
    float offset = dither > 0 ? (BayerThreshold(x, y) - 0.5f) * std::min(dither, 1.0f) : 0.0f;
    return static_cast<int>(std::floor(level + 0.5f + offset));
}

}  // namespace qb
