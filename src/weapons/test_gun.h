// Plain test guns and attachments: a grey box with a barrel, a muzzle flash, spent cases and
// three mounts, tuned as one of the weapon_tuning kinds. Tests, benchmarks and scripted checks
// share them; the catalogue's guns are the content's own and look far better.
//
// Mount ids: kSightMount on top, kUnderBarrelMount below the barrel, kAmmoMount at the grip.
#pragma once

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "weapons/weapon_behaviour.h"
#include "weapons/weapon_tuning.h"

namespace qb {

class WeaponAttachmentBehaviour;

inline constexpr int kSightMount = 1;
inline constexpr int kUnderBarrelMount = 2;
inline constexpr int kAmmoMount = 3;

struct TestGunOptions {
    GunTuning tuning = weapon_tuning::kPistol;
    float mass = 1;         // kg
    Vec2 size{0.8f, 0.3f};  // world units
};

// A loose gun at the origin; its Interactable fires it.
WeaponBehaviour& BuildTestGun(Scene& scene, const TestGunOptions& options = {});
// An ammunition box that loads `ammo` when fitted.
WeaponAttachmentBehaviour& BuildTestAmmoBox(Scene& scene, AmmoType ammo);
// A laser sight whose beam starts switched off; Interact toggles it.
WeaponAttachmentBehaviour& BuildTestLaserSight(Scene& scene);

// Registers "Test Gun/Pistol", "Test Gun/Shotgun", "Test Gun/Sniper", "Test Gun/Rifle",
// "Test Attachment/Shock Rounds", "Test Attachment/Tracer Rounds" and
// "Test Attachment/Laser Sight" for scenarios.
void RegisterTestGunTemplates();

}  // namespace qb
