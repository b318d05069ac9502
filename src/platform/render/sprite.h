// Sprite: a rectangle of a texture placed in world units. The rectangle is in texture pixels
// (origin bottom-left, like the texture's rows); the pivot is normalised within it (0.5, 0.5 =
// centre, the default) and is the local origin; pixelsPerUnit converts pixels to world units
// (default 100; the game's art uses 32). Sprites are shared assets: hold them by SpritePtr.
//
// Mesh order is fixed and read by game code: vertex 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right; triangles (0, 1, 2) and (2, 1, 3).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace qb {

class Sprite {
  public:
    // nullptr (and a log line) without a texture or for a rectangle outside it or empty.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect pixelRect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);

    std::string name;

    const TexturePtr& texture() const { return texture_; }
    Rect rect() const { return rect_; }    // texture pixels
    Vec2 pivot() const { return pivot_; }  // normalised within rect
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local bounds in world units around the pivot.
    Bounds bounds() const;

    // Local corner positions (world units) in mesh order: TL, TR, BL, BR.
    const std::array<Vec2, 4>& vertices() const { return vertices_; }
    // Texture coordinates (0..1) of the same corners.
    const std::array<Vec2, 4>& uv() const { return uv_; }
    static constexpr std::array<uint16_t, 6> kTriangles = {0, 1, 2, 2, 1, 3};

    // The texel under a local point, or false when the point is off the sprite.
    bool LocalToPixel(Vec2 local, int& x, int& y) const;

  private:
    Sprite() = default;
    TexturePtr texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_ = 100;
    std::array<Vec2, 4> vertices_;
    std::array<Vec2, 4> uv_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace qb
