// Painters for item pictures whose art headers cannot sit beside the render headers in one
// file: their styles carry the art's material palettes, and the art's `Material` enumeration
// shares its name with the renderer's `Material` class. These wrappers paint with the default
// style and keep the art header in a file of its own.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

Image PaintRubberBallPicture(uint32_t seed);

}  // namespace qb
