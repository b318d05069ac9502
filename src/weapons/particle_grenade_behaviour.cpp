// The smoke grenade; see particle_grenade_behaviour.h.
#include "weapons/particle_grenade_behaviour.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

void ParticleGrenadeBehaviour::Interact() {
    if (isEnabled) return;
    isEnabled = true;
    pour = StartSequence(Pour());
}

Sequence ParticleGrenadeBehaviour::Pour() {
    // With the default particleTime of 5, the cloud starts 1 s after activation and stops at 6 s.
    co_await WaitSeconds{1};
    if (ParticleSystem* cloud = particle.Get()) cloud->Play();
    if (AudioSource* sound = pourSound.Get()) sound->Play();
    co_await WaitSeconds{particleTime};
    if (ParticleSystem* cloud = particle.Get()) {
        cloud->Stop();
        // The emitter is a child of the grenade, so it has to be detached before Update() destroys
        // the grenade, or the cloud would vanish with it.
        cloud->Detach();
    }
    if (AudioSource* sound = pourSound.Get()) sound->Stop();
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer && dissolveMaterial) {
        renderer->SetSharedMaterial(dissolveMaterial);
    }
    // Set after the material swap, so that Update() reads and lowers the dissolve value of the new
    // material.
    isDissolving = true;
}

void ParticleGrenadeBehaviour::Update() {
    if (!isDissolving) return;
    SpriteRenderer* renderer = spriteRenderer.Get();
    // Stays 0 without a renderer, which removes the grenade on the first dissolving frame.
    float value = 0;
    if (renderer) {
        Material& material = renderer->material();
        // At the default 0.1 per second, a material that starts at 1 takes 10 s to reach 0.
        value = material.GetFloat(dissolveValueName) - dissolveForce * scene().time().deltaTime();
        material.SetFloat(dissolveValueName, value);
    }
    if (value <= 0) {
        isDissolving = false;
        scene().Destroy(gameObject());
    }
}

}  // namespace qb
