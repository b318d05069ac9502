// The grenade launcher and its shell. The launcher lies facing right: a fat olive-drab barrel
// with a dark steel muzzle band and a front sight, a blackened revolving drum with fluted
// chambers behind it, an olive receiver, a black pistol grip and fore grip, a trigger guard
// and a folding skeleton stock. The shell stands nose up: a brass case, an olive body with a
// yellow band, and a dark rounded nose.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

inline constexpr Vec2 kGrenadeLauncherSizeUnits{1.5f, 0.62f};
inline constexpr Vec2 kShellSizeUnits{0.19f, 0.34f};

Image PaintGrenadeLauncher(uint32_t seed);
Image PaintShell();
// The middle of the muzzle, from the picture's centre, in world units.
Vec2 GrenadeLauncherMuzzleOffset();

}  // namespace qb
