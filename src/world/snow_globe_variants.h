// SnowGlobeVariants: a snow globe with a second look, switched to once by its template's event
// (for instance a random start action).
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

class SnowGlobeVariants : public Component {
    QB_COMPONENT(SnowGlobeVariants)
  public:
    SnowGlobeVariants() = default;

    // --- Template settings (not saved) ---
    SpritePtr secondVariantTexture;
    Ref<GameObject> firstVariantGameObject;
    Ref<GameObject> secondVariantGameObject;
    Ref<SpriteRenderer> _spriteRenderer;

    void SetSecondVariant();
};

}  // namespace qb
