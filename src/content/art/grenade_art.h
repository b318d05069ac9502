// The hand grenades of the Pyrotechnic page, one picture each, standing upright with the fuse
// head on top: the flashbang (a pale steel can with a yellow band and vent slots), the nail
// grenade (an olive ball studded with nail heads, a lamp socket on top) and the smoke grenade
// (a tall dark-green canister with a white band and a crown of vent holes).
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

enum class GrenadeKind { Flashbang, Nail, Smoke };

// The picture's size in world units for each kind.
Vec2 GrenadeSize(GrenadeKind kind);
Image PaintGrenade(GrenadeKind kind, uint32_t seed);
// Where the nail grenade's arming lamp sits, from the picture's centre, in world units.
Vec2 NailGrenadeLampOffset();

}  // namespace qb
