// The nail grenade; see nail_grenade_behaviour.h.
#include "weapons/nail_grenade_behaviour.h"

#include "common/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "world/action_manager.h"

namespace qb {

void NailGrenadeBehaviour::Start() {
    GameObject* shown = indicator.Get();
    // Only a mirrored grenade needs the correction: its x scale of -1 times the indicator's
    // flipped -1 gives 1, so the indicator still shows unmirrored.
    if (!shown || transform().localScale().x >= 0) return;
    Vec3 scale = shown->transform().localScale();
    scale.x = -scale.x;
    shown->transform().SetLocalScale(scale);
}

void NailGrenadeBehaviour::Activate() {
    if (isActivated) return;
    isActivated = true;
    if (GameObject* shown = indicator.Get()) shown->SetActive(true);
    if (AudioSource* source = audioSource.Get()) source->PlayOneShot(activationSound);
    // The fuse starts only on the first activation; the flag above stops a second countdown.
    fuse = StartSequence(Fuse());
}

Sequence NailGrenadeBehaviour::Fuse() {
    co_await WaitSeconds{static_cast<float>(timeToExplosion)};
    Explode();
}

void NailGrenadeBehaviour::Explode() {
    const Vec2 center = transform().position();
    Random& random = scene().random();
    for (int i = 0; i <= nailsCount && !prefab.empty(); ++i) {
        // Dropping z leaves a spot within 1 unit of the centre, so the nails don't all start at
        // the same point.
        const Vec3 offset = random.InsideUnitSphere();
        // Whole degrees from just below right (-20), over straight up (90), to just below left, so
        // no nail starts pointing steeply down.
        const float angle = static_cast<float>(random.Range(-20, 200));
        GameObject* nail = scene().Instantiate(prefab, center + Vec2{offset.x, offset.y}, angle);
        if (!nail) break;
        ActionManager::AddObject(*nail);
        // The push follows the nail's own right axis, so the angle drawn above is also its flight
        // direction.
        if (auto* rb = nail->GetComponent<Rigidbody>())
            rb->AddImpulse(nail->transform().right() * random.Range(force[0], force[1]));
    }
    if (!particlePrefab.empty()) scene().Instantiate(particlePrefab, center, 0);
    AudioManager::SpawnSource({center.x, center.y, 0}, explosionSound);
    scene().Destroy(gameObject());
}

}  // namespace qb
