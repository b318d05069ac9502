/*
 * Applies a mask switch and a colour to the materials of two sprite lists. Start alone treats the
 * lists differently; both SetColor forms reach the same sprites, skipping empty references.
 */
#include "world/random_shader_color.h"

namespace qb {

void RandomShaderColor::Start() {
    for (auto& r : spritesWithoutMask)
        if (SpriteRenderer* renderer = r.Get()) renderer->material().SetFloat(useMaskProperty, 0);
    for (auto& r : spritesWithMask)
        if (SpriteRenderer* renderer = r.Get()) renderer->material().SetFloat(useMaskProperty, 1);
}

void RandomShaderColor::SetColor() {
    Component* parameter = parameterBehaviour.Get();
    // Without a parameter or an installed reader, the sprites keep their current colour.
    if (parameter && parameterColor.IsInstalled()) SetColor(parameterColor(*parameter));
}

void RandomShaderColor::SetColor(Color color) {
    for (auto* list : {&spritesWithMask, &spritesWithoutMask})
        for (auto& r : *list)
            if (SpriteRenderer* renderer = r.Get())
                renderer->material().SetColor(targetColorProperty, color);
}

}  // namespace qb
