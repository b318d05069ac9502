// Outline tracing: the collision shape of a sprite, made from its picture. Marching squares
// follows the border between opaque and transparent pixels (pixel centres are the samples),
// Douglas–Peucker then drops points that stay within `tolerance` pixels of the simplified
// line, and the result is converted to world units around the sprite's pivot.
//  - One path per separate opaque region, counter-clockwise; holes are filled (a hole path
//    would be read as solid by a polygon collider).
//  - Regions whose simplified outline has fewer than 3 points or no area are dropped.
#pragma once

#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct OutlineOptions {
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};        // normalised within the picture, (0, 0) = lower-left
    uint8_t alphaThreshold = 128;  // a pixel is opaque from this alpha up
    float tolerance = 1.0f;        // Douglas–Peucker distance, in pixels
};

// Paths in world units relative to the pivot; empty (with a log line) for an invalid picture
// or settings.
std::vector<std::vector<Vec2>> TraceAlphaOutline(const Image& image,
                                                 const OutlineOptions& options = {});

// Douglas–Peucker on a closed outline, tolerance in the outline's own units.
std::vector<Vec2> SimplifyClosedOutline(const std::vector<Vec2>& outline, float tolerance);

}  // namespace qb
