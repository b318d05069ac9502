// Convex decomposition: Box2D takes only convex polygons of at most 8 vertices, while players
// and the outline tracer make concave ones with any number of points. DecomposeConvex cuts a
// polygon into convex pieces by ear clipping into triangles, then merging neighbours across
// their shared diagonals while the union stays convex and small enough (Hertel–Mehlhorn).
//  - Pieces are counter-clockwise whatever the input winding, and cover the polygon exactly
//    when it is simple.
//  - A self-crossing outline still yields pieces (they may overlap); degenerate input (fewer
//    than 3 distinct points, no area, non-finite points only) yields none.
#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace qb {

inline constexpr int kMaxPolygonVertices = 8;  // Box2D's limit per convex piece

using ConvexPieces = std::vector<std::vector<Vec2>>;

// maxVertices is clamped to 3..kMaxPolygonVertices.
ConvexPieces DecomposeConvex(std::span<const Vec2> polygon, int maxVertices = kMaxPolygonVertices);

// A convex counter-clockwise polygon cut into fans of at most maxVertices points.
ConvexPieces SplitConvex(std::span<const Vec2> convex, int maxVertices = kMaxPolygonVertices);

}  // namespace qb
