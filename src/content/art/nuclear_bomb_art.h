// The nuclear bomb: a fat yellow casing lying on its side, nose to the right, with a black
// three-bladed warning sign on its flank, riveted seams and a box of tail fins on the left.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

inline constexpr Vec2 kNuclearBombSize{1.5f, 0.72f};  // world units

Image PaintNuclearBomb(uint32_t seed);

}  // namespace qb
