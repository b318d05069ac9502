// The book: a closed hardback standing up, seen from the back: a cloth cover, the darker spine
// on the right with gold bands, gold corners and a gold title plate.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct BookStyle {
    Vec2 sizeUnits{0.625f, 0.875f};
};

Image PaintBook(uint32_t seed, const BookStyle& style = {});

}  // namespace qb
