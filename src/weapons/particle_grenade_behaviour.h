// ParticleGrenadeBehaviour: a grenade that pours out a cloud (the smoke grenade). Activated once,
// it starts its emitter (and its pouring sound, when it has one) 1 s of game time later; after
// `particleTime` seconds both stop and the emitter is let go where it is, so the cloud lingers
// and thins out by itself, while the spent can dissolves away: every frame its dissolve value
// falls by dissolveForce × frame time, and at 0 the grenade is gone.
//  - Only the first Interact() counts (isEnabled).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"

namespace qb {

class AudioSource;
class ParticleSystem;
class SpriteRenderer;

class ParticleGrenadeBehaviour : public Component {
    QB_COMPONENT(ParticleGrenadeBehaviour)
  public:
    ParticleGrenadeBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<ParticleSystem> particle;  // the cloud's emitter, a child of the grenade
    float particleTime = 5;        // seconds of game time the emitter runs
    Ref<SpriteRenderer> spriteRenderer;
    MaterialPtr dissolveMaterial;  // the can's look while it dissolves; may be absent
    float dissolveForce = 0.1f;    // dissolve value lost per second
    std::string dissolveValueName = "_DissolveFade";
    Ref<AudioSource> pourSound;  // a loop heard while the cloud pours; may be absent

    // --- Saved state ---
    bool isEnabled = false;
    bool isDissolving = false;

    // --- Runtime (rebuilt on load, never copied) ---
    RunningSequence pour;

    // Activation: starts the cloud; later calls do nothing.
    void Interact();

    void Update() override;

  private:
    Sequence Pour();
};

}  // namespace qb
