// SpriteRenderer: draws a sprite at its object's drawing matrix (interpolated between physics
// steps), tinted by an unclamped colour. A negative x scale mirrors the picture, as do flipX
// and flipY (around the pivot). Tiled mode repeats the sprite over `size` world units, laid
// from the drawn rectangle's lower-left corner, the last row and column cut to fit.
#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace qb {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public Renderer {
    QB_COMPONENT(SpriteRenderer)
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

    SpritePtr sprite;
    Color color = Color::White();  // tint; components above 1 brighten
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // tiled mode: the drawn size in world units (before the transform)

    // Where the corners land this frame, in mesh order TL, TR, BL, BR (simple mode; tiled mode
    // gives the drawn rectangle's corners).
    std::array<Vec2, 4> WorldCorners() const;
    Bounds bounds() const override;
    Bounds drawnBounds() const override;
    // Local bounds (before the transform): the sprite's, or the tiled rectangle.
    Bounds localBounds() const;

  private:
    bool EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) override;
    std::array<Vec2, 4> LocalCorners() const;
};

}  // namespace qb
