/*
 * Builds a sprite from a texture rectangle, computing its quad and texture coordinates once in
 * Create. Both arrays run top left, top right, bottom left, bottom right, and other code picks
 * corners 1 and 2 by index, so this order must hold.
 */
#include "platform/render/sprite.h"

#include <cmath>

#include "platform/core/log.h"

namespace qb {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect r, Vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Warning("[render] sprite without a texture");
        return nullptr;
    }
    bool inside = r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                  r.x + r.width <= static_cast<float>(texture->width()) &&
                  r.y + r.height <= static_cast<float>(texture->height());
    // Written as a negated comparison so that NaN is refused as well.
    if (!inside || !(pixelsPerUnit > 0) || !IsFinite(pivot)) {
        Log::Warning("[render] sprite rectangle, pivot or pixels per unit refused");
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = r;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;

    Vec2 size = s->size();
    // A 2 by 1 sprite with pivot (0.5, 0) spans -1 to 1 across and 0 to 1 up.
    float left = -pivot.x * size.x, right = left + size.x;
    float bottom = -pivot.y * size.y, top = bottom + size.y;
    s->vertices_ = {Vec2{left, top}, Vec2{right, top}, Vec2{left, bottom}, Vec2{right, bottom}};

    float tw = static_cast<float>(s->texture_->width());
    float th = static_cast<float>(s->texture_->height());
    // A rectangle at x 32, 16 wide, in a texture 64 wide gives u from 0.5 to 0.75.
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    float v0 = r.y / th, v1 = (r.y + r.height) / th;
    s->uv_ = {Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u0, v0}, Vec2{u1, v0}};
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) return Create(nullptr, Rect{}, pivot, pixelsPerUnit);
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    Bounds b;
    // Two opposite corners are enough to span the quad.
    b.Encapsulate(vertices_[2]);
    b.Encapsulate(vertices_[1]);
    return b;
}

bool Sprite::LocalToPixel(Vec2 local, int& x, int& y) const {
    float px = rect_.x + (local.x - vertices_[2].x) * pixelsPerUnit_;
    float py = rect_.y + (local.y - vertices_[2].y) * pixelsPerUnit_;
    // NaN would slip through the range test below, as its comparisons are false.
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    // The right and top edges are excluded, so the floored pixel stays inside the rectangle. On
    // failure x and y are left unchanged.
    if (px < rect_.x || py < rect_.y || px >= rect_.x + rect_.width || py >= rect_.y + rect_.height)
        return false;
    x = static_cast<int>(std::floor(px));
    y = static_cast<int>(std::floor(py));
    return true;
}

}  // namespace qb
