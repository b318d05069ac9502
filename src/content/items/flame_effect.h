// FlameEffect: the living parts of a fire effect. On its first frame it spreads its emitters
// over the sprite of the object it burns on (a plank burns along its length, a crate all over),
// starts its crackle loop, and every frame it makes its light flicker.
//
// Invariants:
// - Emitters listed in `fitted` cover the parent's sprite; an effect with no parent sprite, or
//   with fitToParent off, keeps its own size.
// - The flicker only moves the light's intensity around baseIntensity, never its colour.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class AudioSource;
class Light2D;
class ParticleSystem;

class FlameEffect : public Component {
    QB_COMPONENT(FlameEffect)
  public:
    FlameEffect() = default;

    bool fitToParent = true;
    // Box emitters sized to the parent's sprite; their rates are per world unit of its length.
    std::vector<Ref<ParticleSystem>> fitted;
    Ref<Light2D> light;
    float baseIntensity = 0.8f;
    float flickerAmount = 0.3f;  // fraction of baseIntensity
    Ref<AudioSource> crackle;    // looping; started on the first frame

    void Start() override;
    void Update() override;

  private:
    void FitToParent();
    float phase_ = 0;
};

}  // namespace qb
