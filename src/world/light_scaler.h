// LightScaler: keeps a lamp's light in proportion to the lamp when it is resized: the inner
// radius follows the parent's x scale, the outer radius its y scale. Mirroring the lamp (a
// negative x scale) leaves the light as large as before.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/light_2d.h"

namespace qb {

class LightScaler : public Component {
    QB_COMPONENT(LightScaler)
  public:
    LightScaler() = default;

    // --- Template settings (not saved) ---
    Ref<GameObject> parentTransform;
    Ref<PointLight2D> _light;

    // --- Runtime (rebuilt on load, never copied) ---
    Vec3 previousScale{1, 1, 1};
    float startInner = 0;
    float startOuter = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace qb
