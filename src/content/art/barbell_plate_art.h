// The barbell plate: a cast-iron weight plate standing on its edge, with a raised rim, the
// weight embossed on its face and a steel-lined hole in the middle.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/image.h"

namespace qb {

struct BarbellPlateStyle {
    float diameterUnits = 1.0f;
    std::string weight = "20";
};

Image PaintBarbellPlate(uint32_t seed, const BarbellPlateStyle& style = {});

}  // namespace qb
