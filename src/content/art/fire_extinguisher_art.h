// The fire extinguisher: a red steel cylinder with a white label band, a black valve head and
// lever on top, a pressure gauge and a short black hose ending in a nozzle pointing right.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct FireExtinguisherStyle {
    Vec2 sizeUnits{0.625f, 1.0f};
};

Image PaintFireExtinguisher(uint32_t seed, const FireExtinguisherStyle& style = {});
// The mouth of the nozzle, from the picture's centre, in world units.
Vec2 ExtinguisherNozzleOffset(const FireExtinguisherStyle& style = {});

}  // namespace qb
