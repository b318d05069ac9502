// The tyre: a black rubber tyre standing on its tread, seen side-on, with tread blocks round
// its rim and a dished steel wheel with wheel nuts in the middle.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

struct TyreStyle {
    float diameterUnits = 1.0f;
};

Image PaintTyre(uint32_t seed, const TyreStyle& style = {});

}  // namespace qb
