// A CPU picture: RGBA, 8 bits per channel, rows stored bottom-up so that pixel (0, 0) is the
// lower-left corner, matching texture coordinates and world space. Codecs convert from and to
// the top-down row order of image files.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace qb {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(Color c) {
        auto q = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const { return Color::FromRGBA8(r, g, b, a); }
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;  // width * height, row-major, row 0 at the bottom

    Image() = default;
    Image(int w, int h, Rgba8 fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    bool IsValid() const {
        return width > 0 && height > 0 && pixels.size() == size_t(width) * height;
    }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Reads outside the picture return transparent black; writes outside are ignored.
    Rgba8 Get(int x, int y) const {
        return InBounds(x, y) ? pixels[size_t(y) * width + x] : Rgba8{};
    }
    void Set(int x, int y, Rgba8 c) {
        if (InBounds(x, y)) pixels[size_t(y) * width + x] = c;
    }
    Rgba8& At(int x, int y) { return pixels[size_t(y) * width + x]; }
};

}  // namespace qb
