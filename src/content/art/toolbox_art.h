// The toolbox: a red steel toolbox with a hinged lid, a bar handle on two posts and a brass
// latch at the front.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct ToolboxStyle {
    Vec2 sizeUnits{1.125f, 0.625f};  // the handle takes the top fifth
};

Image PaintToolbox(uint32_t seed, const ToolboxStyle& style = {});

}  // namespace qb
