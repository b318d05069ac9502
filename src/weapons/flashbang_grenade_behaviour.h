// FlashbangGrenadeBehaviour: a grenade that blinds and stuns instead of hurting. Activated once,
// it waits `timeToExplosion` seconds of game time, then flashes: every body within `radius` that
// the flash reaches in a straight line is pushed away, and each creature struck that is still on
// its feet is knocked out as a whole. It never damages or wounds; the grenade is gone afterwards.
//  - Only the first Interact() counts (isEnabled).
//  - A body hidden behind another object is neither pushed nor knocked out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Collider;

class FlashbangGrenadeBehaviour : public Component {
    QB_COMPONENT(FlashbangGrenadeBehaviour)
  public:
    FlashbangGrenadeBehaviour() = default;

    // --- Template settings (not saved) ---
    float throwForce = 250;                 // push, times the body's mass, in world units per s²
    float timeToExplosion = 2.5f;           // seconds of game time from activation
    float radius = 5;                       // world units reached by the flash
    float criticalDistance = 1;             // within it a body's near-explosive multiplier applies
    std::array<int, 2> knockoutTime{3, 6};  // whole seconds, the upper end excluded
    std::string particle;                   // flash effect template; may be empty
    std::string decal;                      // scorch template; may be empty
    float decalRadius = 0.5f;               // world units reached by scorch marks
    std::vector<Ref<Collider>> colliders;   // own colliders, switched off when it goes off
    AudioClip explosionSound;

    // --- Saved state ---
    bool isEnabled = false;  // activation has happened

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence fuse;

    // Activation: starts the fuse; later calls do nothing.
    void Interact();
    // The flash itself, at once; removes the grenade.
    void Explosion();

  private:
    Sequence Fuse();
};

}  // namespace qb
