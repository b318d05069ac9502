// The fuse; see fuse_behaviour.h.
#include "weapons/fuse_behaviour.h"

#include "common/audio_manager.h"
#include "platform/core/scene.h"

namespace qb {

void FuseBehaviour::Interact() {
    const Vec2 at = transform().position();
    if (!particlePrefab.empty()) scene().Instantiate(particlePrefab, at, 0);
    AudioManager::SpawnSource({at.x, at.y, 0}, sound);
    scene().Destroy(gameObject());
}

}  // namespace qb
