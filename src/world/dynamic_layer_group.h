// DynamicLayerGroup: a multi-sprite item that changes its drawing order as one: SetLayer moves
// the main renderer to the new order and every other renderer along with it, keeping their
// offsets from the main one.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

class DynamicLayerGroup : public Component {
    QB_COMPONENT(DynamicLayerGroup)
  public:
    DynamicLayerGroup() = default;

    // --- Template settings (not saved) ---
    Ref<SpriteRenderer> mainSpriteRenderer;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;

    void SetLayer(int newLayer);
};

}  // namespace qb
