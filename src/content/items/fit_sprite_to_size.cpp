// Sprite fitting; see fit_sprite_to_size.h.
#include "content/items/fit_sprite_to_size.h"

#include "platform/core/game_object.h"

namespace qb {

void FitSpriteToSize::Start() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || !renderer->sprite) return;
    const Vec2 shown = renderer->sprite->size();
    // A zero width or height would divide by zero below, so the scale stays untouched.
    if (shown.x <= 0 || shown.y <= 0) return;
    const Vec3 scale = transform().localScale();
    // Showing a 4-unit-wide sprite at size.x 1 gives 0.25, or -0.25 if mirrored.
    transform().SetLocalScale(
        {size.x / shown.x * (scale.x < 0 ? -1.0f : 1.0f), size.y / shown.y, scale.z});
}

}  // namespace qb
