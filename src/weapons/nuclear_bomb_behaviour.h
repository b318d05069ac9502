// NuclearBombBehaviour: the bomb that clears the screen. Activated once, it waits
// `timeToExplosion` seconds of game time, then goes off: a long camera shake wherever the camera
// is, its own colliders off, a shockwave that grows from the blast and throws whatever it
// sweeps over, a huge fireball and scorch marks. The bomb itself tests no rays and deals no
// damage: everything it does to the world, the shockwave does.
//  - Only the first Interact() counts (isEnabled).
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace qb {

class Collider;

class NuclearBombBehaviour : public Component {
    QB_COMPONENT(NuclearBombBehaviour)
  public:
    NuclearBombBehaviour() = default;

    // Camera shake of the blast: world units, and seconds of game time.
    static constexpr float kShakeIntensity = 1.5f;
    static constexpr float kShakeDuration = 15;

    // --- Template settings (not saved) ---
    float throwForce = 250;                // the shockwave's push, times the body's mass
    float timeToExplosion = 2.5f;          // seconds of game time from activation
    float shockwaveSpeed = 50;             // growth of the shockwave's scale per second
    float shockwaveRadius = 500;           // scale at which the shockwave ends
    std::string shockwavePrefab;           // template with a NuclearShockwaveBehaviour
    std::string particle;                  // fireball template; may be empty
    std::string decal;                     // scorch template; may be empty
    float decalRadius = 2;                 // world units reached by scorch marks
    std::vector<Ref<Collider>> colliders;  // own colliders, switched off when it goes off
    AudioClip explosionSound;
    Event onExplode;  // invoked when it goes off, before it is removed

    // --- Saved state ---
    bool isEnabled = false;

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence fuse;

    // Activation: starts the fuse; later calls do nothing.
    void Interact();
    // The blast itself, at once; removes the bomb.
    void Explosion();

  private:
    Sequence Fuse();
};

}  // namespace qb
