/*
 * Each frame, gathers the particle systems under its object and destroys the object once none is
 * playing, or if there are none.
 */
#include "content/items/fading_effect.h"

#include <algorithm>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/particle_system.h"

namespace qb {

void FadingEffect::Update() {
    std::vector<ParticleSystem*> emitters;
    gameObject().GetComponentsInChildren(emitters);
    if (std::none_of(emitters.begin(), emitters.end(),
                     [](const ParticleSystem* e) { return e->isPlaying(); }))
        scene().Destroy(gameObject());
}

}  // namespace qb
