// RandomShaderColor: an item whose masked region takes the colour of its colour parameter. On
// its first frame the colour mask is switched on for the sprites that carry one ("_UseMask" 1)
// and off for the others; SetColor writes the colour to "_TargetColor" on all of them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/late_bound.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

class RandomShaderColor : public Component {
    QB_COMPONENT(RandomShaderColor)
  public:
    RandomShaderColor() = default;

    // --- Template settings (not saved) ---
    Ref<Component> parameterBehaviour;  // the item's colour parameter
    std::vector<Ref<SpriteRenderer>> spritesWithMask;
    std::vector<Ref<SpriteRenderer>> spritesWithoutMask;
    std::string useMaskProperty = "_UseMask";
    std::string targetColorProperty = "_TargetColor";

    // Bound to the colour parameter: writes the parameter's colour (see parameterColor).
    void SetColor();
    void SetColor(Color color);
    void Start() override;

    // Reads the colour of a parameter component; set by the item parameters.
    static inline LateBound<Color(Component& parameter)> parameterColor;
};

}  // namespace qb
