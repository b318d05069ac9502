// FadingLight: the glow of a blast that dies away. Every frame the point light on the same
// object loses intensity linearly, from what it had on the first frame to nothing after
// `seconds` of game time; then the light is switched off (the effect may live on as smoke).
#pragma once

#include "platform/core/component.h"

namespace qb {

class FadingLight : public Component {
    QB_COMPONENT(FadingLight)
  public:
    FadingLight() = default;

    // --- Template settings (not saved) ---
    float seconds = 0.4f;  // game time from full to dark

    // --- Runtime (rebuilt on load, never copied) ---
    float startIntensity = 0;
    float elapsed = 0;

    void Start() override;
    void Update() override;
};

}  // namespace qb
