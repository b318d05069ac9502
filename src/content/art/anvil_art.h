// The anvil: a blacksmith's anvil facing left, with its pointed horn, a polished steel face on
// top, the hardy hole at the heel, a narrow waist and a broad footed base. It should look as
// heavy as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct AnvilStyle {
    Vec2 sizeUnits{1.5f, 1};
};

Image PaintAnvil(uint32_t seed, const AnvilStyle& style = {});
// The silhouette in world units around the picture's centre, counter-clockwise: the anvil's
// collision shape.
std::vector<Vec2> AnvilOutline(const AnvilStyle& style = {});

}  // namespace qb
