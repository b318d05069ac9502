// Colour maths for painting: HSV for saturation edits, OKLab for perceptual light changes, and the
// hue drift pixel artists use (shade toward cool violet, light toward warm yellow) so that a tone
// ramp reads as lit material instead of the same colour with black or white mixed in.
// All colours are sRGB with straight alpha; alpha passes through every function unchanged.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace qb {

// Hue in degrees [0, 360), saturation and value in 0..1.
struct Hsv {
    float h = 0, s = 0, v = 0, a = 1;
};
Hsv ToHsv(Color c);
Color FromHsv(Hsv hsv);

// OKLab: L is perceived lightness 0..1, a and b the green-red and blue-yellow axes.
struct OkLab {
    float l = 0, a = 0, b = 0;
};
OkLab ToOkLab(Color c);
// Out-of-gamut results are clamped to the sRGB cube.
Color FromOkLab(OkLab lab, float alpha = 1);

// Moves perceived lightness by `amount` (OKLab L, so 0.1 is one clear step) and drifts the hue:
// negative amounts toward cool shade, positive toward warm light.
Color ShiftLightness(Color c, float amount);
inline Color Lighten(Color c, float amount) {
    return ShiftLightness(c, amount);
}
inline Color Darken(Color c, float amount) {
    return ShiftLightness(c, -amount);
}

// HSV saturation times `factor` (0 greys the colour out), clamped to 0..1.
Color ScaleSaturation(Color c, float factor);
// Mixes in linear light, which keeps mixes of saturated colours from going dull. For plain
// sRGB mixing use Lerp from the core maths.
Color MixLinearLight(Color a, Color b, float t);
// Relative luminance (0 black, 1 white) of the sRGB colour, ignoring alpha.
float Luminance(Color c);
// An opaque colour from 0xRRGGBB.
Color FromHex(uint32_t rgb);

}  // namespace qb
