// The sky backdrop: a banded, dithered sky over two ranges of distant hills, with soft cumulus
// clouds. It repeats sideways without a seam, for parallax behind a scene. Nothing in it is
// outlined: the backdrop stays soft so the outlined items in front stand out.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

struct SkyBackdropStyle {
    int width = 512;  // pixels; clouds and hills repeat at this width
    int height = 256;
    int repeats = 1;  // repeats side by side in one picture, identical to the single one tiled
};

Image PaintSkyBackdrop(uint32_t seed, const SkyBackdropStyle& style = {});

}  // namespace qb
