// Juice drops and splats; see juice_art.h.
#include "content/art/juice_art.h"

#include <cmath>

#include "content/art/color_tone.h"
#include "content/art/noise.h"

namespace qb {

// Writes the pixels of both effects straight into small images, with tones derived from the one
// juice colour by darkening it or mixing in white. The drop comes from a fixed character grid, the
// splat from a hashed ellipse, so equal inputs give the same picture.
Image PaintJuiceDrop(Color juice) {
    constexpr const char* kRows[4] = {".hj.", "hjjj", "jjjd", ".jd."};
    const Color rim = Darken(juice, 0.25f);
    const Color glint = Lerp(juice, Color::White(), 0.55f);
    Image image(4, 4);
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x) {
            const char c = kRows[row][x];
            if (c == '.') continue;
            const Color tone = c == 'h' ? glint : c == 'd' ? rim : juice;
            // The grid is written top row first while image row 0 is at the bottom, hence the
            // flip: row 0 with the glint lands at y = 3.
            image.At(x, 3 - row) = Rgba8::From(tone);
        }
    return image;
}

Image PaintJuiceSplat(Color juice, uint32_t seed) {
    constexpr int kWidth = 14, kHeight = 6;
    Image image(kWidth, kHeight);
    const Color rim = Darken(juice, 0.2f);
    const Color wet = Lerp(juice, Color::White(), 0.35f);
    const float cx = 6.5f, cy = 2.2f;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / 5.5f;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / 2.0f;
            // A flattened blob whose edge wobbles with the seed.
            const float edge = 0.75f + 0.35f * Hash01(seed, x, 0);
            // The edge hash ignores y, so a whole column shares one limit between 0.75 and 1.1.
            const float d = dx * dx + dy * dy;
            if (d > edge) continue;
            Color tone = d > edge * 0.6f ? rim : juice;
            if (y == 3 && x >= 4 && x <= 6) tone = wet;  // the shine of a wet puddle
            tone.a = 0.92f;
            image.At(x, y) = Rgba8::From(tone);
        }
    // A droplet thrown a little off to one side.
    const int dropX = Hash01(seed, 7, 7) < 0.5f ? 0 : kWidth - 1;
    // Column 0 or 13 stays clear of the blob: d there is at least (6 / 5.5)² = 1.19, above the
    // largest limit.
    image.At(dropX, 1) = Rgba8::From(rim);
    return image;
}

}  // namespace qb
