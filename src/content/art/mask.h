// An alpha mask: coverage 0..1 per pixel on a grid laid out like Image (row 0 at the bottom).
// Shapes are rasterised into masks first and coloured afterwards, so shading and outlines can
// look at one shape's own edges no matter what else is in the picture. Pixel-art shapes are hard
// (0 or 1); soft values serve clouds and shadows. A pixel counts as covered from 0.5 up.
#pragma once

#include <cstddef>
#include <vector>

namespace qb {

// A whole-pixel position on a mask or picture.
struct PixelPoint {
    int x = 0, y = 0;
};

struct Mask {
    int width = 0, height = 0;
    std::vector<float> values;  // width * height, row-major, row 0 at the bottom

    Mask() = default;
    Mask(int w, int h, float fill = 0);

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Reads outside the grid return 0; writes outside are ignored.
    float Get(int x, int y) const { return InBounds(x, y) ? values[Index(x, y)] : 0.0f; }
    bool Covers(int x, int y) const { return Get(x, y) >= 0.5f; }
    void Set(int x, int y, float v) {
        if (InBounds(x, y)) values[Index(x, y)] = v;
    }

    // Combinations with a mask of the same size, in place.
    Mask& Unite(const Mask& other);      // max of both
    Mask& Subtract(const Mask& other);   // this * (1 - other)
    Mask& Intersect(const Mask& other);  // min of both

    // The mask moved by whole pixels; what moves in from outside is empty.
    Mask Shifted(int dx, int dy) const;
    // Covered pixels with an uncovered 4-neighbour (8-neighbour when asked): the shape's rim.
    Mask InnerEdge(bool eightConnected = false) const;
    // Grown or shrunk by `radius` pixels (square neighbourhood).
    Mask Dilated(int radius = 1) const;
    Mask Eroded(int radius = 1) const;

    int CoveredCount() const;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

}  // namespace qb
