// Explosive effect pictures; see explosive_effect_art.h.
#include "content/art/explosive_effect_art.h"

#include <algorithm>
#include <cmath>

namespace qb {

// Two small pictures made without an art canvas or a seed: each function fills a fresh Image pixel
// by pixel, and the same arguments give the same picture. The nail is written column by column
// from fixed colours, while the ring works out colour and opacity from each pixel's distance to
// the centre.
Image PaintNail() {
    Image nail(kNailPixelsLong, 3);
    const Rgba8 outline{52, 56, 62, 255}, shaft{150, 156, 164, 255}, lit{206, 212, 218, 255};
    for (int x = 0; x < kNailPixelsLong; ++x) {
        const bool head = x < 2;
        const bool tip = x == kNailPixelsLong - 1;
        nail.Set(x, 1, tip ? outline : (x % 3 == 1 ? lit : shaft));
        if (head) {
            nail.Set(x, 0, outline);
            nail.Set(x, 2, x == 0 ? outline : lit);
        }
    }
    return nail;
}

Image PaintShockwaveRing(int diameter) {
    Image ring(diameter, diameter);
    const float radius = static_cast<float>(diameter) * 0.5f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            // Measuring from pixel centres and dividing by the radius makes the bands scale with
            // any diameter; the corners, where t passes 1, stay unwritten.
            const float t = std::sqrt(dx * dx + dy * dy) / radius;  // 0 centre .. 1 rim
            if (t > 1) continue;
            // Alpha in bands: the rim opaque-ish, a haze behind it, the centre clear.
            float alpha = 0;
            if (t > 0.9f)
                alpha = 1.0f;
            else if (t > 0.8f)
                alpha = 0.55f;
            else if (t > 0.6f)
                alpha = 0.25f;
            else if (t > 0.35f)
                alpha = 0.1f;
            // Colour cools from rim to centre: t = 0.8 gives warmth 0.5, so green 225 and blue
            // 175.
            const float warmth = std::clamp((t - 0.6f) / 0.4f, 0.0f, 1.0f);
            ring.Set(
                x, y,
                Rgba8{255, static_cast<uint8_t>(250 - 50 * warmth),
                      static_cast<uint8_t>(235 - 120 * warmth), static_cast<uint8_t>(alpha * 255)});
        }
    return ring;
}

}  // namespace qb
