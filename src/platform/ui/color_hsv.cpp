// The usual hexcone conversion. Inputs are clamped to 0..1 (colour tints above 1 count as full)
// and the hue is wrapped, so any float that reaches the picker maps to a valid colour.
#include "platform/ui/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace qb {

Hsv ColorToHsv(Color c) {
    const float r = Clamp01(c.r), g = Clamp01(c.g), b = Clamp01(c.b);
    const float maxC = std::max({r, g, b});
    const float minC = std::min({r, g, b});
    const float chroma = maxC - minC;
    Hsv out{0, maxC > 0 ? chroma / maxC : 0, maxC, c.a};
    if (chroma <= 0) return out;
    float h;
    if (maxC == r)
        h = std::fmod((g - b) / chroma, 6.0f);
    else if (maxC == g)
        h = (b - r) / chroma + 2.0f;
    else
        h = (r - g) / chroma + 4.0f;
    h *= 60.0f;
    out.h = h < 0 ? h + 360.0f : h;
    return out;
}

Color HsvToColor(Hsv hsv) {
    float h = std::fmod(std::isfinite(hsv.h) ? hsv.h : 0.0f, 360.0f);
    if (h < 0) h += 360.0f;
    const float s = Clamp01(hsv.s), v = Clamp01(hsv.v);
    const float chroma = v * s;
    const float sector = h / 60.0f;
    const float x = chroma * (1.0f - std::fabs(std::fmod(sector, 2.0f) - 1.0f));
    const float m = v - chroma;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    return {r + m, g + m, b + m, hsv.a};
}

}  // namespace qb
