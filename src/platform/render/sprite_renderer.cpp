#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/material.h"

namespace qb {
namespace {
// Tiled drawing beyond this many tiles is cut off: a huge size must not stall the frame.
constexpr int kMaxTiles = 4096;
}  // namespace

std::array<Vec2, 4> SpriteRenderer::LocalCorners() const {
    std::array<Vec2, 4> c{};
    if (!sprite) return c;
    if (drawMode == SpriteDrawMode::Tiled) {
        Vec2 pivot = sprite->pivot();
        float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
        c = {Vec2{left, bottom + size.y}, Vec2{left + size.x, bottom + size.y}, Vec2{left, bottom},
             Vec2{left + size.x, bottom}};
    } else {
        c = sprite->vertices();
    }
    for (Vec2& p : c) {
        if (flipX) p.x = -p.x;
        if (flipY) p.y = -p.y;
    }
    return c;
}

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
    std::array<Vec2, 4> c = LocalCorners();
    Affine2 m = transform().RenderMatrix();
    for (Vec2& p : c) p = m.Apply(p);
    return c;
}

Bounds SpriteRenderer::localBounds() const {
    Bounds b;
    if (!sprite) return b;
    for (Vec2 p : LocalCorners()) b.Encapsulate(p);
    return b;
}

Bounds SpriteRenderer::bounds() const {
    Bounds b;
    if (!sprite) return b;
    Affine2 m = transform().LocalToWorld();
    for (Vec2 p : LocalCorners()) b.Encapsulate(m.Apply(p));
    return b;
}

Bounds SpriteRenderer::drawnBounds() const {
    Bounds b;
    if (!sprite) return b;
    Affine2 m = transform().RenderMatrix();
    for (Vec2 p : LocalCorners()) b.Encapsulate(m.Apply(p));
    return b;
}

bool SpriteRenderer::EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) {
    if (!sprite) return false;
    Affine2 m = transform().RenderMatrix();
    const std::array<Vec2, 4> local = LocalCorners();
    Bounds b;
    for (Vec2 p : local) b.Encapsulate(m.Apply(p));
    if (!context.Visible(b)) return false;
    state.texture = sprite->texture().get();
    std::array<Vec2, 4> uv = sprite->uv();
    // Pictures in an atlas draw from its page, so neighbours in the drawing order batch. Only
    // with the default material: other shaders may read the texture's own size or uv range.
    const bool defaultMaterial = sharedMaterials().size() == 1 &&
                                 (!state.material || state.material == Material::Default().get());
    if (state.texture && defaultMaterial) {
        if (auto view = state.texture->AtlasPlacement()) {
            state.texture = view->page;
            for (Vec2& p : uv)
                p = {p.x * view->uvScale.x + view->uvOffset.x,
                     p.y * view->uvScale.y + view->uvOffset.y};
        }
    }

    if (drawMode == SpriteDrawMode::Simple) {
        uint32_t base = 0;
        SpriteVertex* v = list.Begin(state, 4, base);
        for (int i = 0; i < 4; ++i) v[i] = {m.Apply(local[i]), uv[i], color, {}};
        context.SetMaskUv(v, 4);
        list.AddQuad(base);
        return true;
    }

    // Tiled: whole tiles from the lower-left corner, the last ones cut (uv cropped to match).
    Vec2 tile = sprite->size();
    if (!(tile.x > 0) || !(tile.y > 0) || !(std::fabs(size.x) > 0) || !(std::fabs(size.y) > 0))
        return false;
    float width = std::fabs(size.x), height = std::fabs(size.y);
    int columns = static_cast<int>(std::ceil(width / tile.x - 1e-4f));
    int rows = static_cast<int>(std::ceil(height / tile.y - 1e-4f));
    if (columns <= 0 || rows <= 0) return false;
    if (static_cast<long long>(columns) * rows > kMaxTiles) {
        Log::Warning("[render] tiled sprite needs too many tiles; drawing the first ones");
        rows = std::max(1, kMaxTiles / columns);
        columns = std::min(columns, kMaxTiles);
    }
    // Corner and axis steps in local space; flips turn the axes around.
    Vec2 origin = local[2];
    Vec2 axisX = (local[3] - local[2]) / width;
    Vec2 axisY = (local[0] - local[2]) / height;
    float u0 = uv[2].x, v0 = uv[2].y, du = uv[3].x - uv[2].x, dv = uv[0].y - uv[2].y;
    for (int row = 0; row < rows; ++row) {
        // Neighbouring tiles share an edge computed the same way, bit for bit: a rounding
        // difference between "start + tile" and the next "index * tile" opens a crack of
        // background between them at some zooms.
        float y0 = static_cast<float>(row) * tile.y;
        float y1 = std::min(static_cast<float>(row + 1) * tile.y, height);
        float fy = (y1 - y0) / tile.y;
        for (int column = 0; column < columns; ++column) {
            float x0 = static_cast<float>(column) * tile.x;
            float x1 = std::min(static_cast<float>(column + 1) * tile.x, width);
            float fx = (x1 - x0) / tile.x;
            auto at = [&](float x, float y) { return m.Apply(origin + axisX * x + axisY * y); };
            uint32_t base = 0;
            SpriteVertex* v = list.Begin(state, 4, base);
            v[0] = {at(x0, y1), {u0, v0 + dv * fy}, color, {}};
            v[1] = {at(x1, y1), {u0 + du * fx, v0 + dv * fy}, color, {}};
            v[2] = {at(x0, y0), {u0, v0}, color, {}};
            v[3] = {at(x1, y0), {u0 + du * fx, v0}, color, {}};
            context.SetMaskUv(v, 4);
            list.AddQuad(base);
        }
    }
    return true;
}

}  // namespace qb
