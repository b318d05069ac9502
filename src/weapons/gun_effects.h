// Gun effects shared by every firearm: the muzzle flash and spent-case emitters a gun template
// adds to its barrel and ejection port, and the glowing tracer streak template. Options let a
// gun choose the size and colour; the defaults suit a pistol.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/particle_system.h"

namespace qb {

// Name of the shared tracer streak template (WeaponBehaviour::tracerPrefab when left empty).
inline constexpr const char* kTracerTemplate = "Tracer Streak";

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

// Registers the tracer streak template and the dust puff shown where a shot hits the map
// ground; called once at start-up with the other content templates.
void RegisterGunEffectTemplates();

}  // namespace qb
