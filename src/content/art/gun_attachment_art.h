// The clip-on gun parts' pictures: a laser sight (a small black box with a red lens and a rail
// clamp underneath), an under-barrel flashlight (a black tube with a wide head, a pale lens and
// a clamp on top) and the ammunition boxes: one small olive steel can for every kind, the size
// of a magazine, told apart by a coloured stripe and a bright symbol (flame, burst, arrow,
// lightning bolt).
//
// Every picture faces right like the guns. Each part names its clamp: the point of its picture
// that meets the gun, so a gun's mount is the gun's face minus the part's clamp.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

enum class AmmoBoxKind { Incendiary, Explosive, Tracer, Shock };

// Sizes of the bodies in world units; points in world units from the picture's centre.
Vec2 LaserSightSizeUnits();
Image PaintLaserSight(uint32_t seed);
Vec2 LaserSightClamp();    // the middle of its bottom face
Vec2 LaserSightEmitter();  // the red lens, where the beam starts

Vec2 WeaponFlashlightSizeUnits();
Image PaintWeaponFlashlight(uint32_t seed);
Vec2 WeaponFlashlightClamp();  // the middle of its top face
Vec2 WeaponFlashlightLens();   // the front of the lens, where the light shines from

Vec2 AmmoBoxSizeUnits();
Image PaintAmmoBox(uint32_t seed, AmmoBoxKind kind);
Vec2 AmmoBoxClamp();  // the middle of its top face

}  // namespace qb
