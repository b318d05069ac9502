#include "creatures/bone.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

void Bone::TakeStartTexture() {
    if (spriteRenderer.IsNull()) spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    if (startTexture) return;
    if (SpriteRenderer* renderer = spriteRenderer.Get(); renderer && renderer->sprite)
        startTexture = renderer->sprite->texture();
}

bool Bone::MarkPainted(PixelPos position) {
    if (!startTexture) return false;
    const int width = startTexture->width(), height = startTexture->height();
    if (position.x < 0 || position.y < 0 || position.x >= width || position.y >= height)
        return true;  // nothing to tint out there
    // The picture may have been replaced since the last tint: the set follows its size.
    paintedPixels.SetSize(width, height);
    return !paintedPixels.Insert(position);
}

}  // namespace qb
