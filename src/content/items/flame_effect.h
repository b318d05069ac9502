// FlameEffect: the living parts of a fire effect. On its first frame it spreads its emitters
// over the sprite of the object it burns on (a plank burns along its length, a crate all over),
// starts its crackle loop, and every frame it makes its light flicker.
//
// Fires close together share one light: a burning creature is a dozen small fires, and a dozen
// lights on one spot would blind the screen. FlameLights settles that once per frame.
//
// Invariants:
// - Emitters listed in `fitted` cover the parent's sprite; an effect with no parent sprite, or
//   with fitToParent off, keeps its own size.
// - The flicker only moves the light's intensity around baseIntensity, never its colour.
// - Of flames closer than FlameLights::kShareDistance, only the earliest lit one shines.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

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
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class FlameLights;
    void FitToParent();
    float phase_ = 0;
    int shared_ = 0;  // other flames this one's light stands for, this frame
};

// The scene's burning flames, in the order they were lit; at the end of each frame it turns
// off the light of every flame near an earlier one that shines.
class FlameLights : public SceneSystem {
  public:
    static constexpr float kShareDistance = 1.2f;  // world units

    explicit FlameLights(Scene&) {}
    void Add(FlameEffect& flame) { flames_.push_back(&flame); }
    void Remove(FlameEffect& flame) { std::erase(flames_, &flame); }
    void OnFrameEnd() override;

  private:
    std::vector<FlameEffect*> flames_;  // enabled effects only: each leaves when disabled
    std::vector<FlameEffect*> shining_;
};

}  // namespace qb
