// Light for a wooden board: the flat-face bevel plus grain running along the board. Crates,
// planks, braces and barrel staves all start from it, then add their own cast shadows and seams
// before painting, so every wooden thing in the game is lit and grained the same way.
#pragma once

#include <cstdint>

#include "content/art/light_field.h"
#include "content/art/mask.h"
#include "platform/core/math.h"

namespace qb {

struct BoardStyle {
    float grainSpacing = 4.0f;  // pixels between grain lines
    int knots = 0;
    int litWidth = 1;  // bevel widths in pixels
    int shadowWidth = 1;
};

LightField BoardLight(const Mask& board, Vec2 along, uint32_t seed, const BoardStyle& style = {});

}  // namespace qb
