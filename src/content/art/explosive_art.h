// The explosives of the Pyrotechnic page, each with a silhouette of its own so that it reads at
// inventory size: an olive pineapple grenade with its lever and ring pin, a timer bomb of three
// red sticks strapped under a black case with a display window, a round contact bomb studded
// with fuze horns, a single dynamite stick with its cord, and a red chain-reaction barrel with
// a flame sign. Pictures are at world scale; sizes are in world units.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

inline constexpr Vec2 kGrenadeSizeUnits{0.34f, 0.5f};
inline constexpr Vec2 kTimerBombSizeUnits{0.8f, 0.5f};
inline constexpr float kContactBombDiameterUnits = 0.56f;
inline constexpr Vec2 kDynamiteSizeUnits{0.16f, 0.72f};
inline constexpr Vec2 kExplosiveBarrelSizeUnits{0.75f, 1.06f};

// Where the timer bomb's display window sits, from the picture's centre, in world units.
inline constexpr Vec2 kTimerDisplayOffsetUnits{0, 0.1f};

Image PaintGrenade(uint32_t seed);
Image PaintTimerBomb(uint32_t seed);
Image PaintContactBomb(uint32_t seed);
Image PaintDynamite(uint32_t seed);
Image PaintExplosiveBarrel(uint32_t seed);
// A soot blotch with a ragged rim, `diameter` pixels across: the scorch mark a blast leaves.
Image PaintScorch(uint32_t seed, int diameter);

}  // namespace qb
