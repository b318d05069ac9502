// The ball: a glossy rubber ball with a band running round it, lit as a sphere so the band
// curves with the surface. The picture is the ball's square plus the outline margin.
#pragma once

#include <cstdint>

#include "content/art/palette.h"
#include "platform/core/image.h"

namespace qb {

struct BallStyle {
    float diameterUnits = 0.75f;
    MaterialPalette body = MakePalette(Color{0.84f, 0.23f, 0.20f}, {0.12f, 0.09f, 0.22f, 0.30f});
    MaterialPalette band = MakePalette(Color{0.97f, 0.84f, 0.30f}, {0.12f, 0.08f, 0.16f, 0.34f});
};

Image PaintBall(uint32_t seed, const BallStyle& style = {});

}  // namespace qb
