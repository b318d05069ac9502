// Mask-driven blending; see painter.h.
#include "content/art/painter.h"

#include <cassert>

namespace qb {

// Funnels every mask fill into a per-pixel blend. FillTones and the flat Fill only supply a colour
// function to the general Fill, which scales the alpha by coverage and hands each covered pixel to
// Blend. Since each blend reads what earlier ones left, the order of fills decides the result.
void Painter::Blend(int x, int y, Color color) {
    if (!target_.InBounds(x, y) || color.a <= 0) return;
    Rgba8& dst = target_.At(x, y);
    if (color.a >= 1) {
        dst = Rgba8::From(color);
        return;
    }
    Color below = dst.ToColor();
    // Alpha 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7. Colours are stored without alpha multiplied
    // in, hence the division by this value in mix. It can't be zero, as color.a is above zero
    // here.
    float outAlpha = color.a + below.a * (1 - color.a);
    auto mix = [&](float src, float d) {
        return (src * color.a + d * below.a * (1 - color.a)) / outAlpha;
    };
    dst = Rgba8::From(
        {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), outAlpha});
}

void Painter::Fill(const Mask& mask, Color color) {
    Fill(mask, [color](int, int) { return color; });
}

void Painter::Fill(const Mask& mask, const ColorAt& colorAt) {
    assert(mask.width == target_.width && mask.height == target_.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float coverage = mask.Get(x, y);
            if (coverage <= 0) continue;
            // The colour function runs only for covered pixels, so it need not handle the rest of
            // the picture.
            Color c = colorAt(x, y);
            c.a *= Clamp01(coverage);
            Blend(x, y, c);
        }
    }
}

void Painter::FillTones(const Mask& mask, const LightField& light, const MaterialPalette& palette,
                        float dither) {
    assert(light.width == mask.width && light.height == mask.height);
    Fill(mask, [&](int x, int y) { return palette.AtLevel(light.LevelAt(x, y, dither)); });
}

}  // namespace qb
