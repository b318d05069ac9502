// The concrete slab: a long cast block with aggregate grit, a cracked corner, formwork seams and
// two rusty rebar stubs poking out of its broken right end.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct ConcreteSlabStyle {
    Vec2 sizeUnits{2, 0.5f};
};

// Pixels the picture is wider than the body on its right, for the stubs (a whole eighth of a
// unit, so the picture keeps the art's size steps).
inline constexpr int kRebarLength = 4;
// The body is `sizeUnits`, to the left of the stubs.
Image PaintConcreteSlab(uint32_t seed, const ConcreteSlabStyle& style = {});

}  // namespace qb
