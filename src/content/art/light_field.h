// The light level of a surface per pixel, in palette steps (see palette.h): 0 is the base tone,
// +1 light, -1 shadow, +2 highlight, -2 outline-dark. Shading and surface texture both add into
// one field; painting rounds it to whole levels, so every painted pixel is a palette colour.
// Rounding can be dithered with an ordered pattern to soften the border between two tones.
#pragma once

#include <cstddef>
#include <vector>

namespace qb {

struct LightField {
    int width = 0, height = 0;
    std::vector<float> levels;  // width * height, row-major, row 0 at the bottom

    LightField() = default;
    LightField(int w, int h, float fill = 0);

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    float Get(int x, int y) const { return InBounds(x, y) ? levels[Index(x, y)] : 0.0f; }
    void Add(int x, int y, float amount) {
        if (InBounds(x, y)) levels[Index(x, y)] += amount;
    }
    void Set(int x, int y, float level) {
        if (InBounds(x, y)) levels[Index(x, y)] = level;
    }
    // The whole palette level at a pixel. `dither` 0 rounds plainly; up to 1 spreads an ordered
    // pattern over that fraction of each step around the rounding point.
    int LevelAt(int x, int y, float dither = 0) const;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

}  // namespace qb
