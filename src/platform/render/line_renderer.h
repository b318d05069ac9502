// LineRenderer: a strip of quads through a list of points (ropes, beams, outlines, gizmos).
// Width runs from startWidth to endWidth along the line's length, times widthMultiplier; the
// colour from startColor to endColor. Points are world positions, or local to the object's
// drawing matrix when useWorldSpace is off; widths are world units either way. Joints are
// mitred, with the miter capped so sharp turns do not spike. `loop` closes the line back to
// the first point.
//
// Texture coordinates: u runs 0..1 along the whole line (Stretch) or counts world units (Tile);
// v runs across. The material's main texture scale and offset apply on top, so a spring
// texture that repeats every 2 units uses Stretch with scale (length x 0.5, 1).
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace qb {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
    QB_COMPONENT(LineRenderer)
  public:
    LineRenderer() = default;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;  // world units
    float widthMultiplier = 1;
    Color startColor = Color::White(), endColor = Color::White();
    LineTextureMode textureMode = LineTextureMode::Stretch;
    TexturePtr texture;  // nullptr: plain colour

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with copies of the last point (or the origin) and shrinks from the end.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec2 point);  // ignored out of range
    Vec2 GetPosition(int index) const;        // origin out of range
    void SetPositions(std::vector<Vec2> points) { points_ = std::move(points); }
    const std::vector<Vec2>& positions() const { return points_; }

    // The line's points in world space this frame.
    void WorldPoints(std::vector<Vec2>& out) const;
    Bounds bounds() const override;

  private:
    bool EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) override;
    std::vector<Vec2> points_;
};

}  // namespace qb
