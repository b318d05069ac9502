// Finishing passes over a whole picture. The outline pass gives every opaque region its
// one-pixel dark border: it paints only transparent pixels that touch an opaque one, so the
// drawn body is never covered and an item's silhouette grows by exactly one pixel. By default
// each border pixel is a darker version of the colour it touches (lit edges get a warm dark,
// shaded ones a deep one); a fixed colour can be given instead. The drop shadow puts a soft
// copy of the silhouette down and to the right, under the picture.
#pragma once

#include <optional>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct OutlineSettings {
    std::optional<Color> color;   // fixed outline colour; empty = darken the touched colour
    float darken = 0.34f;         // OKLab lightness taken off the touched colour
    float maxLightness = 0.40f;   // OKLab cap, so borders of pale colours still read as outline
    bool eightConnected = false;  // also outline pixels that touch only diagonally
    uint8_t opaqueAlpha = 64;     // pixels at or above this alpha count as opaque (glass too)
    bool wrapX = false;           // neighbours wrap across the left and right edges (tiles)
};
void AddOutline(Image& image, const OutlineSettings& settings = {});

struct DropShadowSettings {
    int dx = 1, dy = -1;  // offset in pixels; y up, so -1 is downward
    Color color{0.05f, 0.04f, 0.10f, 0.35f};
};
// Only transparent pixels receive shadow; the offset needs a margin that fits it.
void AddDropShadow(Image& image, const DropShadowSettings& settings = {});

}  // namespace qb
