// Colour conversions and perceptual light shifts; see color_tone.h.
#include "content/art/color_tone.h"

#include <cmath>

namespace qb {
namespace {

// Converts colours between sRGB, linear light, HSV and OKLab, and builds the painting edits on
// those conversions. ToLinear and ToSrgb are the shared base: OKLab, linear mixing and luminance
// all pass through linear light, while HSV works on the sRGB values directly. ShiftLightness goes
// to OKLab, changes lightness, hue and chroma there, and returns through FromOkLab. No state is
// kept between calls.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToSrgb(float c) {
    // Clamping first brings out-of-range results into the cube and keeps negative values away from
    // the power.
    c = Clamp01(c);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// OKLCh hues (degrees) that shade and light drift toward: a blue violet and a warm yellow.
// Yellows would reach violet through green, which reads as mould, so their shade turns
// toward orange instead.
constexpr float kShadeHue = 275.0f;
constexpr float kYellowShadeHue = 45.0f;
constexpr float kLightHue = 95.0f;
// Degrees the hue turns toward its target per unit of lightness change, at most the gap.
constexpr float kHueDriftPerLightness = 110.0f;
// Chroma added toward the target hue per unit of lightness change, so greys get a tint too.
constexpr float kTintPerLightness = 0.05f;

float ShadeHueFor(float hue) {
    // The hue arrives from atan2 as -180 to 180 degrees; adding a turn makes it positive, so -90
    // becomes 270.
    float h = std::fmod(hue + 360.0f, 360.0f);
    return h >= 70.0f && h < 125.0f ? kYellowShadeHue : kShadeHue;
}

}  // namespace

Hsv ToHsv(Color c) {
    float maxC = std::max({c.r, c.g, c.b});
    float minC = std::min({c.r, c.g, c.b});
    float delta = maxC - minC;
    Hsv out;
    out.v = maxC;
    out.s = maxC > 0 ? delta / maxC : 0;
    out.a = c.a;
    // A grey has no hue: it stays 0, and the divisions by delta below are avoided.
    if (delta <= 0) return out;
    float h;
    if (maxC == c.r) {
        h = (c.g - c.b) / delta;
    } else if (maxC == c.g) {
        // For (0.2, 0.8, 0.5) delta is 0.6, giving 2 + 0.3 / 0.6 = 2.5, or 150 degrees.
        h = 2.0f + (c.b - c.r) / delta;
    } else {
        h = 4.0f + (c.r - c.g) / delta;
    }
    h *= 60.0f;
    // Happens when red is largest and blue exceeds green.
    if (h < 0) h += 360.0f;
    out.h = h;
    return out;
}

Color FromHsv(Hsv hsv) {
    float h = std::fmod(hsv.h, 360.0f);
    if (h < 0) h += 360.0f;
    float s = Clamp01(hsv.s), v = Clamp01(hsv.v);
    float chroma = v * s;
    float sector = h / 60.0f;
    // This is the middle channel before the offset m. Hue 150, saturation 0.75 and value 0.8 give
    // chroma 0.6, x 0.3 and m 0.2, hence (0.2, 0.8, 0.5).
    float x = chroma * (1.0f - std::fabs(std::fmod(sector, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
        case 0:
            r = chroma;
            g = x;
            break;
        case 1:
            r = x;
            g = chroma;
            break;
        case 2:
            g = chroma;
            b = x;
            break;
        case 3:
            g = x;
            b = chroma;
            break;
        case 4:
            r = x;
            b = chroma;
            break;
        default:
            r = chroma;
            b = x;
            break;
    }
    float m = v - chroma;
    return {r + m, g + m, b + m, hsv.a};
}

OkLab ToOkLab(Color c) {
    float r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

Color FromOkLab(OkLab lab, float alpha) {
    float l = lab.l + 0.3963377774f * lab.a + 0.2158037573f * lab.b;
    float m = lab.l - 0.1055613458f * lab.a - 0.0638541728f * lab.b;
    float s = lab.l - 0.0894841775f * lab.a - 1.2914855480f * lab.b;
    // Cubing undoes the cube roots taken in ToOkLab.
    l = l * l * l;
    m = m * m * m;
    s = s * s * s;
    return {ToSrgb(4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s),
            ToSrgb(-1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s),
            ToSrgb(-0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s), alpha};
}

Color ShiftLightness(Color c, float amount) {
    OkLab lab = ToOkLab(c);
    // Chroma and hue are the polar form of a and b. For a grey the chroma is near zero, so its hue
    // hardly matters and the tint supplies the colour.
    float chroma = std::hypot(lab.a, lab.b);
    float hue = std::atan2(lab.b, lab.a) * kRadToDeg;
    float target = amount < 0 ? ShadeHueFor(hue) : kLightHue;
    float gap = DeltaAngle(hue, target);
    // The turn stops at the target instead of passing it; an amount of 0.1 turns the hue by 11
    // degrees at most.
    float turn = std::min(std::fabs(gap), std::fabs(amount) * kHueDriftPerLightness);
    hue += gap < 0 ? -turn : turn;
    // Light washes colour out a little; shade keeps it.
    if (amount > 0) chroma *= std::max(0.0f, 1.0f - amount * 0.8f);
    float tint = std::fabs(amount) * kTintPerLightness;
    OkLab out{Clamp01(lab.l + amount),
              chroma * std::cos(hue * kDegToRad) + tint * std::cos(target * kDegToRad),
              chroma * std::sin(hue * kDegToRad) + tint * std::sin(target * kDegToRad)};
    return FromOkLab(out, c.a);
}

Color ScaleSaturation(Color c, float factor) {
    Hsv hsv = ToHsv(c);
    hsv.s = Clamp01(hsv.s * factor);
    return FromHsv(hsv);
}

Color MixLinearLight(Color a, Color b, float t) {
    t = Clamp01(t);
    auto mix = [t](float x, float y) {
        return ToSrgb(ToLinear(x) + (ToLinear(y) - ToLinear(x)) * t);
    };
    // Alpha is mixed directly, since the sRGB curve applies only to colour channels.
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), a.a + (b.a - a.a) * t};
}

float Luminance(Color c) {
    // Linear values run lower than sRGB ones: a grey of 0.5 yields about 0.21, which matters when
    // choosing thresholds as PaintCharred does.
    return 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b);
}

Color FromHex(uint32_t rgb) {
    // Each cast keeps the low eight bits, so 0xa96f34 splits into a9, 6f and 34, and bits above
    // the red byte are dropped.
    return Color::FromRGBA8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb));
}

}  // namespace qb
