// The torch: a dark wooden handle bound with an iron ring, its head wrapped in pitch-soaked
// cloth. The flame is an effect of its own, placed at TorchHeadOffset.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct TorchStyle {
    Vec2 sizeUnits{0.25f, 1.0f};
};

Image PaintTorch(uint32_t seed, const TorchStyle& style = {});
// The top of the cloth head, from the picture's centre, in world units.
Vec2 TorchHeadOffset(const TorchStyle& style = {});

}  // namespace qb
