// The firearms' pictures: a black pistol, a silver revolver with a walnut grip, a pump shotgun
// with a light wooden stock and fore-end, a black assault rifle with tan furniture and a curved
// magazine, a long sniper rifle in olive green with a scope, and a compact submachine gun with
// a long straight magazine and a wire stock. Each is drawn facing right at world scale, sized
// to a fruit creature's hand (a pistol is about as long as a fruit's forearm), and each has its
// own silhouette so the six stay apart at inventory size.
//
// The points a gun template needs (muzzle, ejection port, grip, the faces attachments clamp
// to) come from the same layout the painter draws, so they sit on the picture.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

enum class GunModel { Pistol, Revolver, PumpShotgun, AssaultRifle, SniperRifle, SubmachineGun };

inline constexpr GunModel kGunModels[] = {GunModel::Pistol,      GunModel::Revolver,
                                          GunModel::PumpShotgun, GunModel::AssaultRifle,
                                          GunModel::SniperRifle, GunModel::SubmachineGun};

// Points on a gun facing right, in world units from its picture's centre.
struct GunPoints {
    Vec2 muzzle;        // the mouth of the barrel: rays and the flash start here
    Vec2 ejectionPort;  // where spent cases fly out
    Vec2 grip;          // where the holding hand closes
    Vec2 sightRail;     // the top face a sight clamps onto
    Vec2 underRail;     // the bottom face under the barrel a light clamps onto
    Vec2 magazine;      // where an ammunition box clips on: the magazine's bottom, or up in
                        // the grip of a handgun, so that the box sits in it like a magazine
};

// The body's size in world units (the picture adds its one-pixel outline around it).
Vec2 GunSizeUnits(GunModel model);
GunPoints GunPointsOf(GunModel model);
Image PaintGun(uint32_t seed, GunModel model);

}  // namespace qb
