// The brick pile: six bricks stacked three, two, one. The layout is shared by the picture (the
// pile's icon) and the item that spawns the bricks, so the bricks appear exactly where the
// icon showed them before they tumble.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

// Centres of the bricks in world units from the pile's centre, bottom row first.
std::vector<Vec2> BrickPileLayout();
// The pile as one picture, each brick painted with its own seed.
Image PaintBrickPile(uint32_t seed);

}  // namespace qb
