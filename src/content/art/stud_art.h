// Nail heads, rivets and bolts: the 2x2 metal studs that hold items together. A stud is lit like
// everything else (light pixel top-left, dark bottom-right) and casts a one-pixel shadow, which
// the caller adds to the surface under it with StudMask and AddCastShadow before painting.
#pragma once

#include <span>

#include "content/art/mask.h"
#include "content/art/palette.h"
#include "platform/core/image.h"

namespace qb {

// The pixels covered by 2x2 studs whose lower-left pixels are `studs`.
Mask StudMask(int width, int height, std::span<const PixelPoint> studs);
// Paints the studs in the metal's tones.
void PaintStuds(Image& image, std::span<const PixelPoint> studs, const MaterialPalette& metal);

}  // namespace qb
