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
    int width = startTexture->width(), height = startTexture->height();
    if (position.x < 0 || position.y < 0 || position.x >= width || position.y >= height)
        return true;  // nothing to tint out there
    size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Saves and regeneration may rewrite the list: bring the lookup back in step when so.
    if (painted_.size() != cells || paintedCount_ != paintedPixels.size()) {
        painted_.assign(cells, false);
        for (PixelPos p : paintedPixels)
            if (p.x >= 0 && p.y >= 0 && p.x < width && p.y < height)
                painted_[static_cast<size_t>(p.y) * width + p.x] = true;
    }
    size_t index = static_cast<size_t>(position.y) * width + position.x;
    if (painted_[index]) {
        paintedCount_ = paintedPixels.size();
        return true;
    }
    painted_[index] = true;
    paintedPixels.push_back(position);
    paintedCount_ = paintedPixels.size();
    return false;
}

}  // namespace qb
