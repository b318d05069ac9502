/*
 * Maps world positions onto a mask's texture for drawing, and tests single points against its
 * alpha. Both paths pick their shape through EffectiveSprite and apply a followed renderer's flips
 * only when the mask has no sprite of its own. Drawing goes through RenderMatrix, the point test
 * through LocalToWorld.
 */
#include "platform/render/sprite_mask.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

namespace {
// Mirroring a followed renderer applies to its mask too.
Affine2 FlipOf(const SpriteRenderer* r) {
    if (!r) return {};
    return {r->flipX ? -1.0f : 1.0f, 0, 0, r->flipY ? -1.0f : 1.0f, {}};
}
}  // namespace

const Sprite* SpriteMask::EffectiveSprite() const {
    if (sprite) return sprite.get();
    const SpriteRenderer* r = gameObject().GetComponent<SpriteRenderer>();
    return r ? r->sprite.get() : nullptr;
}

bool SpriteMask::WorldToMaskUv(Affine2& out) const {
    const Sprite* shape = EffectiveSprite();
    if (!shape) return false;
    Affine2 world = transform().RenderMatrix();
    if (!sprite) world = world * FlipOf(gameObject().GetComponent<SpriteRenderer>());
    // A zero scale on either axis leaves no inverse to take; scales of about 1e-6 on both axes
    // already reach this limit.
    if (std::fabs(world.Determinant()) < 1e-12f) return false;
    // Local -> uv is a scale and offset: the sprite's bottom-left corner maps to its uv origin.
    const auto& v = shape->vertices();
    const auto& uv = shape->uv();
    Vec2 size = shape->size();
    // Uv per local unit: a sprite 2 units wide that spans its whole texture gives su = 1 / 2 =
    // 0.5.
    float su = (uv[3].x - uv[2].x) / size.x;
    float sv = (uv[0].y - uv[2].y) / size.y;
    Affine2 localToUv{su, 0, 0, sv, {uv[2].x - v[2].x * su, uv[2].y - v[2].y * sv}};
    out = localToUv * world.Inverse();
    return true;
}

bool SpriteMask::Contains(Vec2 world) const {
    const Sprite* shape = EffectiveSprite();
    if (!shape) return false;
    Affine2 toWorld = transform().LocalToWorld();
    if (!sprite) toWorld = toWorld * FlipOf(gameObject().GetComponent<SpriteRenderer>());
    Vec2 local = toWorld.Inverse().Apply(world);
    int x = 0, y = 0;
    if (!shape->LocalToPixel(local, x, y)) return false;
    return static_cast<float>(shape->texture()->GetPixel(x, y).a) / 255.0f >= alphaCutoff;
}

}  // namespace qb
