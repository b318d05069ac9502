// Fire and breakage particles; see fire_particle_art.h.
#include "content/art/fire_particle_art.h"

#include <cmath>

namespace qb {
namespace {
// Paints tiny particles straight into an Image, with row 0 at the bottom. Every painter picks
// float colours by position, and this helper turns them into 8-bit pixels. Pixels outside a shape
// are skipped, not painted over, which is what gives the particles their outlines.
void Put(Image& image, int x, int y, Color c) {
    image.Set(x, y, Rgba8::From(c));
}
}  // namespace

Image PaintFlameTongue() {
    constexpr int kW = 7, kH = 11;
    Image image(kW, kH);
    const Color core{1.0f, 0.97f, 0.75f, 1}, yellow{1.0f, 0.84f, 0.3f, 1},
        orange{1.0f, 0.52f, 0.12f, 1}, red{0.86f, 0.22f, 0.08f, 0.85f};
    for (int y = 0; y < kH; ++y) {
        // A teardrop: round at the bottom, tapering to a point at the top.
        const float t = static_cast<float>(y) / (kH - 1);
        // Half the width of this row: a circular arc up to 35% of the height, then a straight
        // taper. The clamp keeps rounding from handing sqrt a negative number.
        const float half =
            t < 0.35f ? 3.2f * std::sqrt(std::max(0.0f, 1 - std::pow((0.35f - t) / 0.35f, 2.0f)))
                      : 3.2f * (1 - (t - 0.35f) / 0.65f);
        for (int x = 0; x < kW; ++x) {
            const float d = std::fabs(static_cast<float>(x) - 3.0f);
            if (d > half + 0.25f) continue;
            // Position across the row, 0 in the middle to 1 at the edge. At y = 5, half is about
            // 2.46, so columns 2 to 4 get the core colour and columns 1 and 5, at about 0.74, turn
            // orange. The bottom row has half = 0 and counts as all edge.
            const float inner = half > 0 ? d / (half + 0.25f) : 1;
            Color c = inner > 0.75f ? red : inner > 0.45f ? orange : t < 0.55f ? core : yellow;
            // Overrides the bands in the top two rows, so the point is red even in its middle
            // column.
            if (t > 0.8f) c = red;
            Put(image, x, y, c);
        }
    }
    return image;
}

Image PaintSmokePuff(int diameter) {
    Image image(diameter, diameter);
    const float r = static_cast<float>(diameter) * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r,
                        dy = static_cast<float>(y) + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d > 1) continue;
            // Banded alpha, lighter towards the upper left like every lit thing in the world.
            const float alpha = d < 0.5f ? 0.7f : d < 0.8f ? 0.45f : 0.2f;
            // With y pointing up, dx < dy is the upper left half; pixels on the diagonal take the
            // darker shade.
            const float shade = (dx - dy) < 0 ? 0.42f : 0.34f;
            Put(image, x, y, {shade, shade, shade * 1.05f, alpha});
        }
    }
    return image;
}

Image PaintFoamBlob() {
    Image image(5, 5);
    const Color white{0.97f, 0.98f, 1.0f, 1}, shade{0.78f, 0.83f, 0.9f, 1};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
            // Dropping the four corners rounds the blob, leaving 21 of 25 pixels.
            if (corner) continue;
            Put(image, x, y, y <= 1 || x == 4 ? shade : white);
        }
    }
    return image;
}

Image PaintGlassGlint() {
    Image image(3, 2);
    const Color glass{0.72f, 0.9f, 0.95f, 0.9f}, glint{1, 1, 1, 1};
    Put(image, 0, 0, glass);
    Put(image, 1, 0, glass);
    Put(image, 2, 0, glass);
    Put(image, 0, 1, glint);
    Put(image, 1, 1, glass);
    // Pixel (2, 1) is left unwritten, so the splinter is not a plain rectangle.
    return image;
}

Image PaintChip(Color color) {
    Image image(3, 2);
    // Only the colour is darkened; alpha is kept, so both rows are equally opaque.
    const Color dark{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a};
    for (int x = 0; x < 3; ++x) {
        Put(image, x, 0, dark);
        if (x < 2) Put(image, x, 1, color);
    }
    return image;
}

}  // namespace qb
