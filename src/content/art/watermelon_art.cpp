// Watermelon generator; see watermelon_art.h.
#include "content/art/watermelon_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/noise.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints back to back from one seed: stripes first go into the light field, then the surfaces take
// their colours from it. The random draws run in a fixed order (wobble seed, phase, spot offset,
// speckle seed), so adding or moving one changes the picture of every existing seed.
Image PaintWatermelon(uint32_t seed, const WatermelonStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float stalk = 3;
    // The melon leaves room on the right for its stalk.
    const Vec2 radii{(body.width - stalk) * 0.5f, body.height * 0.5f};
    // The ellipse sits left of the body's middle: in a body 40 wide, radii.x is 18.5, so the melon
    // ends at 37 and 3 pixels stay free.
    const Vec2 center{body.x + radii.x, body.center().y};

    Mask melon = canvas.NewMask();
    FillEllipse(melon, center, radii);
    LightField light = canvas.NewLight();
    AddSphereLight(light, melon, center, radii, {2.0f, 0.02f});
    // Stripes run from end to end: a stripe is a band of the melon's "latitude", wobbling.
    const uint32_t wobbleSeed = random.NextU32();
    const float phase = random.Range(0.0f, 1.0f);
    for (int y = 0; y < melon.height; ++y) {
        for (int x = 0; x < melon.width; ++x) {
            if (!melon.Covers(x, y)) continue;
            const float u = (static_cast<float>(x) + 0.5f - center.x) / radii.x;
            const float v = (static_cast<float>(y) + 0.5f - center.y) / radii.y;
            // Dividing by the ellipse's half-height at this column makes the stripes converge at
            // both ends: at u = 0.6 the root is 0.8, so v = 0.4 gives latitude 0.5. The 0.05 floor
            // keeps the tips from dividing by zero.
            const float latitude = v / std::sqrt(std::max(0.05f, 1 - u * u));
            const float wobble =
                (ValueNoise(wobbleSeed, {static_cast<float>(x) * 0.35f, latitude * 3.0f}) - 0.5f) *
                0.5f;
            const float band = latitude * 3.2f + wobble + phase;
            // Subtracting the floor leaves a fraction from 0 to 1 for negative bands too: -0.7
            // becomes 0.3, which is under 0.42 and dark.
            if (band - std::floor(band) < 0.42f) light.Add(x, y, -1.2f);
        }
    }
    // The pale ground spot on the lower side.
    Mask spot = canvas.NewMask();
    FillEllipse(spot, {center.x + random.Range(-4.0f, 4.0f), center.y - radii.y * 0.72f},
                {radii.x * 0.35f, radii.y * 0.22f});
    spot.Intersect(melon);
    AddSpeckle(light, melon, random.NextU32(), {0.02f, 0.015f, 1.0f});
    // Rind and spot share no pixel but use the same light, so the stripes run on through the pale
    // patch.
    Mask rind = melon;
    rind.Subtract(spot);
    canvas.PaintSurface(rind, light, PaletteFor(Material::MelonSkin));
    const MaterialPalette groundSpot = MakePalette(FromHex(0xc9c86a));
    canvas.PaintSurface(spot, light, groundSpot);

    Mask stem = canvas.NewMask();
    FillThickLine(stem, {center.x + radii.x - 1, center.y + 1},
                  {body.x + body.width - 1.0f, center.y + 3}, 2);
    // The stalk starts a pixel inside the melon to leave no gap; the overlap is cut before the
    // bevel, which then follows only the visible part.
    stem.Subtract(melon);
    LightField stemLight = canvas.NewLight();
    AddBevel(stemLight, stem);
    canvas.PaintSurface(stem, stemLight, PaletteFor(Material::Soil));
    return canvas.TakeOutlined();
}

}  // namespace qb
