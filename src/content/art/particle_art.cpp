// Effect pictures; see particle_art.h.
#include "content/art/particle_art.h"

#include <cmath>

#include "content/art/color_tone.h"
#include "content/art/gradient.h"
#include "content/art/noise.h"

namespace qb {

// Draws each effect straight into a small image, pixel by pixel, without masks, light fields or
// palettes. The glow and the dust puff work from the distance to the centre, while the snowflake,
// confetti and ember are fixed patterns. None of them takes a seed, so the same arguments give the
// same picture. Image rows count upward, so the highest y is the top row.
Image PaintGlow(Color color, int diameter) {
    Image image(diameter, diameter);
    const float radius = static_cast<float>(diameter) * 0.5f;
    // Alpha in four bands; the hot centre is whitened a little.
    Color hot = Lerp(color, Color::White(), 0.5f);
    hot.a = 0.85f;
    // The outer stops share the same red, green and blue and differ only in alpha, so the glow
    // fades without darkening. The alpha of the colour passed in is not used.
    const Gradient falloff{{0.0f, hot},
                           {0.35f, {color.r, color.g, color.b, 0.55f}},
                           {0.7f, {color.r, color.g, color.b, 0.22f}},
                           {1.0f, {color.r, color.g, color.b, 0.0f}}};
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measures from pixel centres to keep the disc symmetric: at diameter 8, pixels 3 and
            // 4 both lie 0.5 from the middle.
            const float t = RadialRamp({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f},
                                       {radius, radius}, radius);
            if (t >= 1) continue;
            image.At(x, y) = Rgba8::From(falloff.SampleBanded(t, 5, x, y, 0.5f));
        }
    }
    return image;
}

Image PaintSnowflake() {
    // The first string is the top row, so the loop flips it to y = 4. The middle row and column
    // are solid, and the diagonal arms get alpha 190 to look fainter.
    constexpr const char* kRows[5] = {"#.#.#", ".###.", "##.##", ".###.", "#.#.#"};
    Image image(5, 5);
    for (int row = 0; row < 5; ++row)
        for (int x = 0; x < 5; ++x)
            if (kRows[row][x] == '#')
                image.At(x, 4 - row) =
                    Rgba8{240, 248, 255, static_cast<uint8_t>(x == 2 || row == 2 ? 255 : 190)};
    return image;
}

Image PaintConfetti(Color color) {
    Image image(2, 3);
    const Rgba8 body = Rgba8::From(color), lit = Rgba8::From(Lighten(color, 0.15f));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) image.At(x, y) = y == 2 && x == 0 ? lit : body;
    return image;
}

Image PaintDustPuff(int diameter) {
    Image image(diameter, diameter);
    const float radius = static_cast<float>(diameter) * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The hash shifts the distance by up to 0.15 either way, which makes the rim ragged:
            // pixels within 0.8 of the radius always pass the 0.95 cut, those further out only by
            // luck. The fixed seed 7 gives equal diameters the same puff.
            const float t =
                RadialRamp(p, {radius, radius}, radius) + (Hash01(7, x, y) - 0.5f) * 0.3f;
            if (t >= 0.95f) continue;
            const float alpha = t < 0.5f ? 0.6f : 0.35f;
            // Lighter at the top, darker below: at diameter 8 the blend factor runs from 0.0625 in
            // the top row to 0.9375 in the bottom one.
            const Color c = Lerp(FromHex(0xd9d2c3), FromHex(0xa79d8c),
                                 Clamp01(1.0f - p.y / static_cast<float>(diameter)));
            image.At(x, y) = Rgba8::From({c.r, c.g, c.b, alpha});
        }
    }
    return image;
}

Image PaintEmber() {
    Image image(2, 2);
    // Row 1 is the upper one, so the hottest pixel is at the top left. The coolest, at the bottom
    // right, is also slightly see-through.
    image.At(0, 1) = Rgba8{255, 236, 140, 255};
    image.At(1, 1) = Rgba8{255, 160, 50, 255};
    image.At(0, 0) = Rgba8{255, 160, 50, 255};
    image.At(1, 0) = Rgba8{214, 82, 30, 230};
    return image;
}

}  // namespace qb
