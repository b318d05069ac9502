// FitSpriteToSize: scales its object, once on the first frame, so that whatever sprite its
// renderer shows then covers `size` world units. A picture made at run time (a render target's
// view, as large as the window) is shown at the size the item's art leaves for it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

class FitSpriteToSize : public Component {
    QB_COMPONENT(FitSpriteToSize)
  public:
    FitSpriteToSize() = default;

    Ref<SpriteRenderer> spriteRenderer;
    Vec2 size{1, 1};  // world units

    void Start() override;
};

}  // namespace qb
