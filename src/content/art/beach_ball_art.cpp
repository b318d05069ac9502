// Beach ball generator; see beach_ball_art.h.
#include "content/art/beach_ball_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {
namespace {

Vec3 Normalized(Vec3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return v * (1.0f / length);
}
float Dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross3(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The panels' turn about the pole (degrees), a little different on every ball. At this turn
// the white panels face the light and the coloured ones the shade, so the ball reads as lit
// from the upper left however its panels fall.
constexpr float kSpinBase = -2;
constexpr float kSpinVariation = 6;

}  // namespace

Image PaintBeachBall(uint32_t seed, const BeachBallStyle& style) {
    const int diameter = UnitsToPixels(style.diameterUnits);
    ArtCanvas canvas(diameter, diameter, kOutlineMargin);
    Random random(seed);
    const Vec2 center = canvas.Area().center();
    const float radius = static_cast<float>(diameter) * 0.5f;

    // The panels meet at a pole turned toward the viewer and up; their seams are meridians.
    const Vec3 pole = Normalized({random.Range(-0.35f, 0.35f), random.Range(0.3f, 0.5f), 0.85f});
    const Vec3 east = Normalized(Cross3({0, 0, 1}, pole));
    const Vec3 north = Cross3(pole, east);
    const float spin = kSpinBase + random.Range(-kSpinVariation, kSpinVariation);

    Mask ball = canvas.NewMask();
    FillCircle(ball, center, radius);
    Mask panels[6] = {canvas.NewMask(), canvas.NewMask(), canvas.NewMask(),
                      canvas.NewMask(), canvas.NewMask(), canvas.NewMask()};
    Mask cap = canvas.NewMask();
    for (int y = 0; y < ball.height; ++y) {
        for (int x = 0; x < ball.width; ++x) {
            if (!ball.Covers(x, y)) continue;
            const float u = (static_cast<float>(x) + 0.5f - center.x) / radius;
            const float v = (static_cast<float>(y) + 0.5f - center.y) / radius;
            const Vec3 n{u, v, std::sqrt(std::max(0.0f, 1 - u * u - v * v))};
            if (Dot3(n, pole) > 0.955f) {
                cap.Set(x, y, 1);
                continue;
            }
            float longitude = std::atan2(Dot3(n, north), Dot3(n, east)) * kRadToDeg + 360.0f + spin;
            panels[static_cast<int>(longitude / 60.0f) % 6].Set(x, y, 1);
        }
    }

    // Vinyl is shiny: near-white glints on every panel colour.
    const MaterialPalette& white = PaletteFor(ItemTone::WhitePlastic);
    const MaterialPalette* colours[6] = {&PaletteFor(Material::Plastic),       &white,
                                         &PaletteFor(ItemTone::BluePlastic),   &white,
                                         &PaletteFor(ItemTone::YellowPlastic), &white};
    LightField light = canvas.NewLight();
    AddSphereLight(light, ball, center, {radius, radius}, {2.0f, 0.025f});
    for (int i = 0; i < 6; ++i) {
        MaterialPalette palette = *colours[i];
        palette.highlight = white.highlight;
        canvas.PaintSurface(panels[i], light, palette);
    }
    canvas.PaintSurface(cap, light, PaletteFor(ItemTone::YellowPlastic));
    return canvas.TakeOutlined();
}

}  // namespace qb
