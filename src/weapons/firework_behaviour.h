// FireworkBehaviour: a rocket that climbs on a steady thrust and bursts in the sky. Interact()
// lights it: the launch sparks and the whistle start and the fuse runs; while lit, every frame
// pushes it along its up axis by force × frame time; when the fuse ends the burst shows where
// it is, its bang plays there, and the rocket is gone. It pushes and hurts nothing.
//  - Only the first Interact() counts (isEnabled); StartExplosionTimer() runs the fuse alone.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class AudioSource;
class ParticleSystem;
class Rigidbody;

class FireworkBehaviour : public Component {
    QB_COMPONENT(FireworkBehaviour)
  public:
    FireworkBehaviour() = default;

    // --- Template settings (not saved) ---
    float explosionTime = 2;             // seconds of game time from lighting to the burst
    Ref<ParticleSystem> launchParticle;  // the exhaust, a child of the rocket; may be absent
    std::string explosionParticle;       // burst template; may be empty
    int force = 100;                     // thrust impulse per second, N·s
    AudioClip whistleClip;
    AudioClip explosionClip;
    Ref<AudioSource> audioSource;  // plays the whistle; may be absent

    // --- Saved state ---
    bool isEnabled = false;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<Rigidbody> _rigidbody;  // found when created
    RunningSequence fuse;

    // Lights the rocket; later calls do nothing.
    void Interact();
    // Starts the fuse without the thrust, the sparks or the whistle.
    void StartExplosionTimer();

    void Awake() override;
    void Update() override;

  private:
    Sequence Fuse();
};

}  // namespace qb
