// The crossbow and its bolt. The crossbow lies facing right: a pale wooden stock with a dark
// grain that runs from a broad butt into a long rail, a steel prod bowed forward at the front
// with its string drawn back to the latch, a steel stirrup at the nose and a trigger lever
// under the wrist. The bolt is a thin shaft with a steel head and red fletching, pointing right.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

inline constexpr Vec2 kCrossbowSizeUnits{1.44f, 0.56f};
inline constexpr Vec2 kBoltSizeUnits{0.44f, 0.09f};

Image PaintCrossbow(uint32_t seed);
Image PaintBolt();
// Where the bolt leaves: on the rail just in front of the stirrup, from the picture's centre,
// in world units.
Vec2 CrossbowMuzzleOffset();

}  // namespace qb
