// Hard-edged shape rasterisation into a Mask. Coordinates are in pixels with y up, and pixel
// (i, j) covers [i, i+1] x [j, j+1]: a pixel belongs to a shape when its centre (i + 0.5,
// j + 0.5) lies inside. That rule makes shapes that share an edge tile without gaps or overlap,
// and keeps curves free of one-pixel bumps. Every call writes `value` into the pixels it covers,
// so 1 adds to a mask and 0 carves a hole.
#pragma once

#include <span>

#include "content/art/mask.h"
#include "platform/core/math.h"

namespace qb {

void FillRect(Mask& mask, Rect rect, float value = 1);
// A rectangle whose corners are quarter circles of `radius` (clamped to half the short side).
void FillRoundedRect(Mask& mask, Rect rect, float radius, float value = 1);
void FillCircle(Mask& mask, Vec2 center, float radius, float value = 1);
void FillEllipse(Mask& mask, Vec2 center, Vec2 radii, float value = 1);
// Any polygon, convex or concave, by scanlines with the even-odd rule. Fewer than three points
// cover nothing.
void FillPolygon(Mask& mask, std::span<const Vec2> points, float value = 1);
// A stroke from a to b with round caps: every pixel within width / 2 of the segment.
void FillThickLine(Mask& mask, Vec2 a, Vec2 b, float width, float value = 1);
// The band between two circles around one centre.
void FillRing(Mask& mask, Vec2 center, float outerRadius, float innerRadius, float value = 1);
// Part of a ring, counter-clockwise from startDegrees to endDegrees (0 = +x axis).
void FillArc(Mask& mask, Vec2 center, float outerRadius, float innerRadius, float startDegrees,
             float endDegrees, float value = 1);

}  // namespace qb
