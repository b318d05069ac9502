// Mask combinations and morphology; see mask.h.
#include "content/art/mask.h"

#include <algorithm>
#include <cassert>

namespace qb {

// Combines masks in place and derives new ones from them. The in-place operations walk both value
// arrays by the same flat index, so the sizes must match, which is only asserted. The derived
// masks go into a fresh grid, so every pixel is computed from unchanged neighbours, and reads past
// the border count as empty.
Mask::Mask(int w, int h, float fill)
    : width(w),
      height(h),
      values(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)), fill) {}

Mask& Mask::Unite(const Mask& other) {
    assert(other.width == width && other.height == height);
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::max(values[i], other.values[i]);
    return *this;
}

// Soft values scale rather than clip: 0.8 minus a coverage of 0.5 leaves 0.4.
Mask& Mask::Subtract(const Mask& other) {
    assert(other.width == width && other.height == height);
    for (size_t i = 0; i < values.size(); ++i) values[i] *= 1.0f - other.values[i];
    return *this;
}

Mask& Mask::Intersect(const Mask& other) {
    assert(other.width == width && other.height == height);
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::min(values[i], other.values[i]);
    return *this;
}

Mask Mask::Shifted(int dx, int dy) const {
    Mask out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Set(x, y, Get(x - dx, y - dy));
    return out;
}

// A covered pixel on the grid's border is part of the rim, as its outside neighbour reads as
// uncovered.
Mask Mask::InnerEdge(bool eightConnected) const {
    Mask out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!Covers(x, y)) continue;
            bool edge =
                !Covers(x - 1, y) || !Covers(x + 1, y) || !Covers(x, y - 1) || !Covers(x, y + 1);
            if (eightConnected && !edge)
                edge = !Covers(x - 1, y - 1) || !Covers(x + 1, y - 1) || !Covers(x - 1, y + 1) ||
                       !Covers(x + 1, y + 1);
            if (edge) out.Set(x, y, 1);
        }
    }
    return out;
}

// Takes the largest value in a square of 2 * radius + 1 pixels a side, so the cost grows with the
// square of the radius; radius 0 gives a copy.
Mask Mask::Dilated(int radius) const {
    Mask out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float v = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) v = std::max(v, Get(x + dx, y + dy));
            out.Set(x, y, v);
        }
    }
    return out;
}

// Takes the smallest value in the square, so a shape touching the grid's border shrinks away from
// it too.
Mask Mask::Eroded(int radius) const {
    Mask out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float v = 1;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) v = std::min(v, Get(x + dx, y + dy));
            out.Set(x, y, v);
        }
    }
    return out;
}

int Mask::CoveredCount() const {
    return static_cast<int>(
        std::count_if(values.begin(), values.end(), [](float v) { return v >= 0.5f; }));
}

}  // namespace qb
