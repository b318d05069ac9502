// StringLightsColor: a garland that picks its colour at random when created: the line glows in
// that colour times `intensity`, and the line itself shows a pale version of it (the same hue
// and brightness, the saturation multiplied by `saturation`).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/line_renderer.h"

namespace qb {

class StringLightsColor : public Component {
    QB_COMPONENT(StringLightsColor)
  public:
    StringLightsColor() = default;

    // --- Template settings (not saved) ---
    std::vector<Color> colors;
    std::string colorProperty = "_GlowColor";
    Ref<LineRenderer> lineRenderer;
    float intensity = 2;
    float saturation = 0.1f;

    void Awake() override;
};

}  // namespace qb
