// The fuse; see fuse_behaviour.h.
#include "weapons/fuse_behaviour.h"

#include "common/audio_manager.h"
#include "platform/core/scene.h"
#include "weapons/blast_reach.h"

namespace qb {

void FuseBehaviour::Interact() {
    // Taken once so that effect and sound share one spot; the fuse object is destroyed only after
    // both are placed.
    const Vec2 at = transform().position();
    InstantiateAsBuilt(scene(), particlePrefab, at);
    AudioManager::SpawnSource({at.x, at.y, 0}, sound);
    scene().Destroy(gameObject());
}

}  // namespace qb
