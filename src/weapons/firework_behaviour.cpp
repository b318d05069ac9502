// The firework rocket; see firework_behaviour.h.
#include "weapons/firework_behaviour.h"

#include "common/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"

namespace qb {

void FireworkBehaviour::Awake() {
    if (!_rigidbody) _rigidbody = gameObject().GetComponent<Rigidbody>();
}

void FireworkBehaviour::Interact() {
    if (isEnabled) return;
    isEnabled = true;
    if (ParticleSystem* sparks = launchParticle.Get()) sparks->Play();
    if (AudioSource* source = audioSource.Get()) {
        source->SetClip(whistleClip);
        source->Play();
    }
    StartExplosionTimer();
}

void FireworkBehaviour::StartExplosionTimer() {
    // A fuse already running is kept, so lighting a rocket whose timer was started earlier adds
    // thrust, sparks and whistle without restarting the countdown.
    if (!IsSequenceRunning(fuse)) fuse = StartSequence(Fuse());
}

Sequence FireworkBehaviour::Fuse() {
    co_await WaitSeconds{explosionTime};
    // Read after the wait, because the rocket has moved since it was lit and the burst belongs
    // where it is now.
    const Vec2 at = transform().position();
    if (!explosionParticle.empty()) scene().Instantiate(explosionParticle, at, 0);
    AudioManager::SpawnSource({at.x, at.y, 0}, explosionClip);
    scene().Destroy(gameObject());
}

void FireworkBehaviour::Update() {
    if (!isEnabled) return;
    // Scaling by the frame time keeps the thrust the same at any frame rate: force 100 over a 0.02
    // s frame adds an impulse of 2.
    if (Rigidbody* body = _rigidbody.Get())
        body->AddImpulse(transform().up() * static_cast<float>(force) * scene().time().deltaTime());
}

}  // namespace qb
