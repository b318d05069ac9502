// PolygonCollider: one or more closed paths in the object's local space, each a polygon of any
// shape and number of points. Concave paths and paths with more than 8 points are cut into
// convex pieces once, when the paths change; scale and mirroring are applied to the pieces.
// Paths can come from a picture's alpha outline (TraceAlphaOutline).
#pragma once

#include <vector>

#include "platform/core/image.h"
#include "platform/physics/collider.h"
#include "platform/physics/outline_tracer.h"

namespace qb {

class PolygonCollider : public Collider {
    QB_COMPONENT(PolygonCollider)
  public:
    PolygonCollider();

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Points of one path; empty for an index out of range.
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);  // grows the path list as needed
    void SetPathCount(int count);
    const std::vector<std::vector<Vec2>>& paths() const { return paths_; }
    void SetPaths(std::vector<std::vector<Vec2>> paths);
    // The first path, for the common single-path collider.
    const std::vector<Vec2>& points() const { return GetPath(0); }
    void SetPoints(std::vector<Vec2> points) { SetPaths({std::move(points)}); }
    // Replaces the paths with the traced outline of the picture's opaque pixels.
    void SetPathsFromImage(const Image& image, const OutlineOptions& options = {});

    // The convex pieces the paths were cut into, in local space.
    const std::vector<std::vector<Vec2>>& convexPieces() const { return pieces_; }

  protected:
    void BuildShapes(FixtureBuilder& builder) const override;

  private:
    void Decompose();

    std::vector<std::vector<Vec2>> paths_;
    std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace qb
