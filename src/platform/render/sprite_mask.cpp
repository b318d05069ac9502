#include "platform/render/sprite_mask.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace qb {

bool SpriteMask::WorldToMaskUv(Affine2& out) const {
    if (!sprite) return false;
    Affine2 world = transform().RenderMatrix();
    if (std::fabs(world.Determinant()) < 1e-12f) return false;
    // Local -> uv is a scale and offset: the sprite's bottom-left corner maps to its uv origin.
    const auto& v = sprite->vertices();
    const auto& uv = sprite->uv();
    Vec2 size = sprite->size();
    float su = (uv[3].x - uv[2].x) / size.x;
    float sv = (uv[0].y - uv[2].y) / size.y;
    Affine2 localToUv{su, 0, 0, sv, {uv[2].x - v[2].x * su, uv[2].y - v[2].y * sv}};
    out = localToUv * world.Inverse();
    return true;
}

bool SpriteMask::Contains(Vec2 world) const {
    if (!sprite) return false;
    Vec2 local = transform().InverseTransformPoint(world);
    int x = 0, y = 0;
    if (!sprite->LocalToPixel(local, x, y)) return false;
    return static_cast<float>(sprite->texture()->GetPixel(x, y).a) / 255.0f >= alphaCutoff;
}

}  // namespace qb
