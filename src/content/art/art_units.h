// The scale of the game's pixel art. Every sprite is drawn at the same number of pixels per world
// unit, so items side by side show the same pixel grain and a one-unit item is 32 pixels across.
// Item generators leave a transparent margin around the body for the outline pass.
#pragma once

#include <algorithm>

#include "platform/core/math.h"

namespace qb {

inline constexpr int kPixelsPerUnit = 32;
// Transparent pixels an item picture keeps on every side of its body, filled by the outline.
inline constexpr int kOutlineMargin = 1;

// A length in world units as whole pixels, never less than one.
inline int UnitsToPixels(float units) {
    return std::max(1, RoundToInt(units * kPixelsPerUnit));
}

}  // namespace qb
