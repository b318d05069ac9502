#include "content/art/cable_art.h"

#include <cmath>

namespace qb {

namespace {
Rgba8 Shade(Rgba8 c, float k) {
    auto s = [k](uint8_t v) {
        return static_cast<uint8_t>(std::fmin(255.0f, std::fmax(0.0f, v * k)));
    };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// Lit from above: the top rows bright, the bottom ones dark, an outline row at each edge.
float AcrossLight(int y, int height) {
    if (y == 0 || y == height - 1) return 0.45f;
    float t = static_cast<float>(y) / static_cast<float>(height - 1);
    return 1.15f - 0.45f * t;
}
}  // namespace

Image PaintRopeTexture() {
    const int w = 16, h = 6;
    Image out(w, h);
    const Rgba8 hemp{196, 160, 104, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Diagonal strands, one every 5 pixels, with a dark groove between them.
            const int strand = (x + y * 2) % 5;
            float k = AcrossLight(y, h) * (strand == 0 ? 0.6f : strand == 1 ? 1.1f : 1.0f);
            out.Set(x, y, Shade(hemp, k));
        }
    return out;
}

Image PaintSpringTexture() {
    const int w = 16, h = 12;
    Image out(w, h);
    const Rgba8 steel{176, 184, 196, 255};
    for (int x = 0; x < w; ++x) {
        // One loop of the coil per texture: the wire climbs across the width and back.
        const float phase = static_cast<float>(x) / w * 6.2831853f;
        const int centre = static_cast<int>(std::lround((std::sin(phase) * 0.5f + 0.5f) * (h - 3)));
        for (int dy = 0; dy < 3; ++dy) {
            const float k = dy == 0 ? 1.25f : dy == 1 ? 1.0f : 0.55f;
            out.Set(x, centre + dy, Shade(steel, std::cos(phase) > 0 ? k : k * 0.7f));
        }
    }
    return out;
}

Image PaintWeldTexture() {
    const int w = 16, h = 8;
    Image out(w, h);
    const Rgba8 steel{128, 136, 148, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.Set(x, y, Shade(steel, AcrossLight(y, h)));
    // A rivet every texture repeat.
    for (int y = 2; y <= 5; ++y)
        for (int x = 6; x <= 9; ++x) out.Set(x, y, Shade(steel, y < 4 ? 1.5f : 0.7f));
    return out;
}

Image PaintSignalCableTexture() {
    const int w = 8, h = 5;
    Image out(w, h);
    const Rgba8 rubber{70, 74, 92, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.Set(x, y, Shade(rubber, AcrossLight(y, h)));
    return out;
}

Image PaintWireDeleterHandle() {
    const int size = 24;
    Image out(size, size);
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > c) continue;
            Rgba8 pixel{214, 58, 52, 255};
            if (r > c - 1.5f)
                pixel = {110, 24, 22, 255};
            else if (dy > 0)
                pixel = Shade(pixel, 1.1f);  // y runs up: the upper half is lit
            if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 1.6f && r < c - 5)
                pixel = {250, 250, 250, 255};
            out.Set(x, y, pixel);
        }
    return out;
}

}  // namespace qb
