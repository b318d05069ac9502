// NailGrenadeBehaviour: a grenade that throws a spray of nails. Activate() shows its indicator,
// plays the activation sound and, `timeToExplosion` seconds of game time later, throws
// nailsCount + 1 nails (a negative count throws none) from around its centre, each turned at
// random and given an impulse along its own right axis; then its burst, its sound, and it is
// gone. The nails are items of the world: undo and clearing the world remove them.
//  - Only the first Activate() counts (isActivated).
//  - On its first frame a mirrored grenade (negative x scale) mirrors its indicator too.
#pragma once

#include <array>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class AudioSource;

class NailGrenadeBehaviour : public Component {
    QB_COMPONENT(NailGrenadeBehaviour)
  public:
    NailGrenadeBehaviour() = default;

    // --- Template settings (not saved) ---
    int nailsCount = 10;               // nails thrown, less one
    std::string prefab;                // the nail template
    std::array<float, 2> force{2, 4};  // impulse range per nail, N·s, both ends included
    int timeToExplosion = 2;           // seconds of game time from activation
    std::string particlePrefab;        // burst template; may be empty
    Ref<GameObject> indicator;         // shown once armed; may be absent
    AudioClip activationSound;
    AudioClip explosionSound;
    Ref<AudioSource> audioSource;  // plays the activation sound; may be absent

    // --- Saved state ---
    bool isActivated = false;

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence fuse;

    // Activation: arms the grenade; later calls do nothing.
    void Activate();
    // Throws the nails at once and removes the grenade.
    void Explode();

    void Start() override;

  private:
    Sequence Fuse();
};

}  // namespace qb
