// The table: a dark wooden table seen from the front, a thick top with an overhang, an apron
// under it, two square legs with a little taper at the feet and a stretcher between them.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct TableStyle {
    Vec2 sizeUnits{2, 1};
};

Image PaintTable(uint32_t seed, const TableStyle& style = {});

}  // namespace qb
