// Plane geometry on point lists, shared by the collider builders, the convex decomposition and
// the outline tracer. Polygons are closed implicitly (the last point joins the first);
// counter-clockwise (positive area) is the front winding.
#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace qb {

// Signed area: positive for counter-clockwise polygons.
float SignedArea(std::span<const Vec2> polygon);

// True when every turn is a left turn (collinear turns allowed); needs at least 3 points.
bool IsConvexCounterClockwise(std::span<const Vec2> polygon);

// The convex hull, counter-clockwise, without collinear points; empty for fewer than 3
// distinct points or when all points are collinear.
std::vector<Vec2> ConvexHull(std::span<const Vec2> points);

// Even-odd rule; points on an edge may go either way.
bool PointInPolygon(Vec2 point, std::span<const Vec2> polygon);

// Drops non-finite points and points closer than minDistance to the previous kept one
// (and, for a closed outline, the last point when it repeats the first).
std::vector<Vec2> WeldPoints(std::span<const Vec2> points, float minDistance, bool closed);

// Removes points where the outline goes straight on or folds back on itself.
std::vector<Vec2> RemoveCollinear(std::span<const Vec2> polygon, float tolerance);

}  // namespace qb
