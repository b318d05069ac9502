/*
 * Fires template copies as physical projectiles with a timed pause between shots. Shoot is the
 * entry point and starts Cooldown, which holds isCooldown during the wait and then clears it. Both
 * play sounds through PlayRandom, which is silent without a source or clips.
 */
#include "weapons/ballistic_weapon_behaviour.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "world/action_manager.h"

namespace qb {

void BallisticWeaponBehaviour::Start() {
    audioSource = gameObject().GetComponent<AudioSource>();
    animator = gameObject().GetComponent<Animator>();
}

void BallisticWeaponBehaviour::Shoot() {
    if (isCooldown) return;
    StartSequence(Cooldown());
    if (ParticleSystem* particle = shootParticle.Get()) particle->Play();
    PlayRandom(shootClips);

    side = RoundToInt(transform().localScale().x);
    // Cooldown, particle and sound have already started here, so an x-scale of 0.4 rounds to 0 and
    // uses up the cooldown without a projectile.
    if (side == 0) return;
    GameObject* muzzle = barrel.Get();
    const Vec2 at = muzzle ? muzzle->transform().position() : transform().position();
    GameObject* copy = scene().Instantiate(bullet, at, transform().rotation());
    if (!copy) return;
    Vec3 scale = copy->transform().localScale();
    // Multiplying keeps the template's own width: 0.5 becomes -0.5 for a gun facing left.
    scale.x *= static_cast<float>(side);
    copy->transform().SetLocalScale(scale);
    if (auto* body = copy->GetComponent<Rigidbody>())
        body->AddImpulse(transform().right() * static_cast<float>(side) * force);
    if (Animator* a = animator.Get()) a->SetTrigger("Shoot");
    ActionManager::AddObject(*copy);
    lastFired = copy;
}

Sequence BallisticWeaponBehaviour::Cooldown() {
    isCooldown = true;
    co_await WaitSeconds{cooldownTime};
    isCooldown = false;
    PlayRandom(reloadClips);
}

void BallisticWeaponBehaviour::PlayRandom(const std::vector<AudioClip>& clips) {
    AudioSource* source = audioSource.Get();
    if (!source || clips.empty()) return;
    // The upper bound is exclusive: three clips give 0, 1 or 2.
    const int pick = scene().random().Range(0, static_cast<int>(clips.size()));
    source->PlayOneShot(clips[static_cast<size_t>(pick)]);
}

}  // namespace qb
