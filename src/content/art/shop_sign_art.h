// The shop sign: a wooden board with a cream painted face, nailed at the corners, and the
// painted word on a separate transparent picture laid over the face. Keeping the word apart
// lets the sign be mirrored while its word still reads the right way round.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct ShopSignStyle {
    Vec2 sizeUnits{1.25f, 0.625f};
};

Image PaintShopSignBoard(uint32_t seed, const ShopSignStyle& style = {});
// The word in red sign-writer's capitals, twice the font's size, with a one-pixel dark edge;
// sized to the text plus the outline margin.
Image PaintSignLettering(const std::string& text);

}  // namespace qb
