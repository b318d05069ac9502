// Small effect pictures: the glow behind a lamp, and the particles items throw off (snow
// flakes, confetti, dust puffs, embers). They are not items: no outline pass, soft or banded
// alpha, and colours bright enough to read over the world. Glows fade in a few flat bands with
// an ordered dither between them, the pixel-art way to draw light.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

// A round glow `diameter` pixels across: full colour at the centre, fading to clear at the rim.
Image PaintGlow(Color color, int diameter);
// A six-armed snow flake, 5 x 5 pixels.
Image PaintSnowflake();
// A confetti strip, 2 x 3 pixels, in `color` with a lighter top pixel.
Image PaintConfetti(Color color);
// A soft grey dust puff, `diameter` pixels across.
Image PaintDustPuff(int diameter);
// A tiny 2 x 2 ember: a hot yellow pixel over orange.
Image PaintEmber();

}  // namespace qb
