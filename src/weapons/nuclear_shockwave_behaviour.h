// NuclearShockwaveBehaviour: the ring a nuclear blast sends out. Its scale grows by
// growthRate × frame time every frame; from half of maxSize on its picture fades linearly from
// the opacity it started with to nothing at maxSize, where it is removed. Its trigger throws
// every physical object it sweeps over away from the blast, once per collider.
//  - startFadingSize and initialOpacity are taken on the first frame, after the bomb has handed
//    over its settings.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class SpriteRenderer;

class NuclearShockwaveBehaviour : public Component {
    QB_COMPONENT(NuclearShockwaveBehaviour)
  public:
    NuclearShockwaveBehaviour() = default;

    // --- Template settings (not saved) ---
    float growthRate = 0.1f;  // scale added per second of game time
    float maxSize = 50;       // x scale at which the wave ends
    Vec3 explosionPosition;   // where the blast was
    float throwForce = 0;     // push, times the body's mass
    Ref<SpriteRenderer> spriteRenderer;

    // --- Runtime (rebuilt on load, never copied) ---
    float initialOpacity = 0.5f;
    float startFadingSize = 0;
    std::vector<Ref<Component>> pushed;  // colliders already thrown

    void Start() override;
    void Update() override;
    void OnTriggerEnter(const TriggerContact& contact) override;
};

}  // namespace qb
