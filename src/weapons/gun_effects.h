// Gun effects shared by every firearm: the muzzle flash and spent-case emitters a gun template
// adds to its barrel and ejection port, and the glowing tracer streak template. Options let a
// gun choose the size and colour; the defaults suit a pistol.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/particle_system.h"

namespace qb {

// The shared effect templates, WeaponBehaviour's defaults for its prefab fields.
inline constexpr const char* kTracerTemplate = "Effect/Tracer Streak";
inline constexpr const char* kIncendiaryHitTemplate = "Effect/Incendiary Hit";
// An explosive round's hit: a flash and a small blast at the hit point.
inline constexpr const char* kExplosiveHitTemplate = "Effect/Explosive Round Flash";
inline constexpr const char* kShockHitTemplate = "Effect/Shock Hit";
// Sparks and dust where a shot strikes the map ground (its HitParticle).
inline constexpr const char* kGroundHitTemplate = "Effect/Ground Hit";

struct MuzzleFlashOptions {
    float size = 0.35f;                                      // world units across the flash
    Color color = Color::FromRGBA8(255, 214, 120);           // hot core colour
    Color outerColor = Color::FromRGBA8(255, 120, 40, 200);  // fringe colour
    int sparks = 6;                                          // particles per shot
};

struct SpentCaseOptions {
    float size = 0.08f;                            // world units, the case length
    Color color = Color::FromRGBA8(214, 170, 70);  // brass
    float ejectSpeed = 4;                          // world units per second, up and back
};

// Adds a child emitter to `barrel` that bursts once per Play, pointing along the barrel's
// right axis. Returns it for WeaponBehaviour::shootParticle.
ParticleSystem& AddMuzzleFlash(GameObject& barrel, const MuzzleFlashOptions& options = {});
// Adds a child emitter to `ejectionPort` that throws one case per Play, up and backwards, with
// gravity. Returns it for WeaponBehaviour::sleeveParticle.
ParticleSystem& AddSpentCases(GameObject& ejectionPort, const SpentCaseOptions& options = {});

// Registers the templates above; called once at start-up with the other content templates.
void RegisterGunEffectTemplates();

}  // namespace qb
