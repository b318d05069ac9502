// The nuclear bomb; see nuclear_bomb_behaviour.h.
#include "weapons/nuclear_bomb_behaviour.h"

#include "common/audio_manager.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "tools/shake_manager.h"
#include "weapons/blast_reach.h"
#include "weapons/nuclear_shockwave_behaviour.h"

namespace qb {

void NuclearBombBehaviour::Interact() {
    // The flag is set before the fuse starts, so a second call during the countdown cannot start
    // another one.
    if (isEnabled) return;
    isEnabled = true;
    fuse = StartSequence(Fuse());
}

Sequence NuclearBombBehaviour::Fuse() {
    co_await WaitSeconds{timeToExplosion};
    Explosion();
}

void NuclearBombBehaviour::Explosion() {
    const Vec2 center = transform().position();
    AudioManager::SpawnSource({center.x, center.y, 0}, explosionSound);
    // Seen from anywhere: no distance check.
    if (ShakeManager* shake = ShakeManager::Instance)
        shake->Shake(kShakeIntensity, kShakeDuration, false, center);
    for (auto& own : colliders)
        if (Collider* c = own.Get()) c->SetEnabled(false);
    // An empty template name, a failed spawn or a template without the shockwave component skips
    // only the hand-over; the fireball, scorch marks and removal still follow.
    if (!shockwavePrefab.empty())
        if (GameObject* wave = scene().Instantiate(shockwavePrefab, center, 0))
            if (auto* shockwave = wave->GetComponent<NuclearShockwaveBehaviour>()) {
                shockwave->explosionPosition = {center.x, center.y, 0};
                shockwave->throwForce = throwForce;
                shockwave->growthRate = shockwaveSpeed;
                // Must be set before the wave's first frame, because its Start() derives the size
                // where fading begins from maxSize: with the default 500, fading starts at scale
                // 250.
                shockwave->maxSize = shockwaveRadius;
            }
    InstantiateAsBuilt(scene(), particle, center);
    ScorchAround(scene(), decal, center, decalRadius);
    onExplode.Invoke();
    // Comes last, since the steps above still use the bomb's scene and settings.
    scene().Destroy(gameObject());
}

}  // namespace qb
