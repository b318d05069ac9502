// Outline and drop-shadow passes; see outline.h.
#include "content/art/outline.h"

#include "content/art/color_tone.h"
#include "content/art/painter.h"

namespace qb {

// Adds a border and a shadow to a finished picture by looking, for each empty pixel, at the pixels
// that would cause one there. Both passes decide from a copy of the picture and write to the
// original, so a result never feeds back into the same pass. The outline tests against an alpha
// threshold, while the shadow asks for an alpha of exactly zero. Pixels the outline has painted
// therefore cast a shadow too if the shadow pass runs afterwards.
void AddOutline(Image& image, const OutlineSettings& settings) {
    const Image source = image;
    auto opaqueAt = [&](int x, int y, Rgba8& out) {
        // The second modulo handles the left edge: with a width of 16, x = -1 first gives -1, then
        // 15.
        if (settings.wrapX && source.width > 0)
            x = ((x % source.width) + source.width) % source.width;
        if (!source.InBounds(x, y)) return false;
        out = source.Get(x, y);
        return out.a >= settings.opaqueAlpha;
    };
    static constexpr int kNeighbours[8][2] = {{0, 1},  {-1, 0}, {1, 0},   {0, -1},
                                              {-1, 1}, {1, 1},  {-1, -1}, {1, -1}};
    // The table lists the four edge neighbours first and the diagonals after them, so cutting the
    // count to 4 leaves out exactly the diagonals. Keep that order.
    const int neighbourCount = settings.eightConnected ? 8 : 4;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            // Faint pixels below the threshold count as empty, so one that touches an opaque pixel
            // is replaced by solid border.
            if (source.Get(x, y).a >= settings.opaqueAlpha) continue;
            // The darkest touching colour wins, so an outline between a lit and a shaded part
            // stays on the shaded side's tone and reads the same on every item.
            bool touches = false;
            Color darkest;
            // Lies above the luminance of white, so the first opaque neighbour is taken whatever
            // its colour.
            float darkestLuminance = 2;
            for (int i = 0; i < neighbourCount; ++i) {
                Rgba8 n;
                if (!opaqueAt(x + kNeighbours[i][0], y + kNeighbours[i][1], n)) continue;
                Color c = n.ToColor();
                float lum = Luminance(c);
                if (lum < darkestLuminance) {
                    darkestLuminance = lum;
                    darkest = c;
                }
                touches = true;
            }
            if (!touches) continue;
            Color outline = settings.color ? *settings.color : Darken(darkest, settings.darken);
            if (!settings.color) {
                OkLab lab = ToOkLab(outline);
                // A touched lightness of 0.90 less the default 0.34 leaves 0.56, which is cut to
                // 0.40. A fixed colour skips the cap.
                if (lab.l > settings.maxLightness) {
                    lab.l = settings.maxLightness;
                    outline = FromOkLab(lab);
                }
            }
            outline.a = 1;
            image.At(x, y) = Rgba8::From(outline);
        }
    }
}

void AddDropShadow(Image& image, const DropShadowSettings& settings) {
    const Image source = image;
    Painter painter(image);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.Get(x, y).a != 0) continue;
            // Looks back against the offset: with dx 1 and dy -1, pixel (5, 5) takes its shadow
            // from (4, 6), up and to the left.
            uint8_t caster = source.Get(x - settings.dx, y - settings.dy).a;
            if (caster == 0) continue;
            Color c = settings.color;
            // A half-clear caster throws a weaker shadow: alpha 128 turns 0.35 into about 0.18.
            c.a *= static_cast<float>(caster) / 255.0f;
            painter.Blend(x, y, c);
        }
    }
}

}  // namespace qb
