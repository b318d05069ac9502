// Tyre generator; see tyre_art.h.
#include "content/art/tyre_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

Image PaintTyre(uint32_t seed, const TyreStyle& style) {
    const int diameter = UnitsToPixels(style.diameterUnits);
    ArtCanvas canvas(diameter, diameter, kOutlineMargin);
    Random random(seed);
    const Vec2 center = canvas.Area().center();
    const float outer = static_cast<float>(diameter) * 0.5f;
    const float wheelRadius = outer * 0.56f, treadDepth = std::max(2.0f, outer * 0.13f);

    Mask rubber = canvas.NewMask();
    FillRing(rubber, center, outer, wheelRadius);
    LightField rubberLight = canvas.NewLight();
    // The tyre bulges like a doughnut: round over its whole width.
    AddDomeLight(rubberLight, rubber, (outer - wheelRadius) * 0.5f, {1.8f, 0.0f});
    AddSpeckle(rubberLight, rubber, random.NextU32(), {0.03f, 0.02f, 1.0f});
    // Tread: grooves cut across the outer band at even steps, turned by the seed.
    const int blocks = 16;
    const float turn = random.Range(0.0f, 360.0f / blocks);
    for (int y = 0; y < rubber.height; ++y) {
        for (int x = 0; x < rubber.width; ++x) {
            if (!rubber.Covers(x, y)) continue;
            const Vec2 d =
                Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - center;
            if (d.Length() < outer - treadDepth) continue;
            float angle = std::atan2(d.y, d.x) * kRadToDeg + 360.0f + turn;
            const float phase = std::fmod(angle, 360.0f / blocks) / (360.0f / blocks);
            if (phase < 0.3f) rubberLight.Set(x, y, kOutlineLevel);
        }
    }
    // The sidewall's inner lip, where rubber meets steel, sits in shadow.
    Mask lip = canvas.NewMask();
    FillRing(lip, center, wheelRadius + 1.5f, wheelRadius);
    lip.Intersect(rubber);
    for (int y = 0; y < lip.height; ++y)
        for (int x = 0; x < lip.width; ++x)
            if (lip.Covers(x, y)) rubberLight.Add(x, y, -1);
    canvas.PaintSurface(rubber, rubberLight, PaletteFor(Material::Rubber));

    // Steel wheel: a dish recessed into the tyre, a raised hub, nuts around it.
    const MaterialPalette& steel = PaletteFor(Material::Metal);
    Mask wheel = canvas.NewMask();
    FillCircle(wheel, center, wheelRadius);
    Mask hub = canvas.NewMask();
    FillCircle(hub, center, wheelRadius * 0.42f);
    LightField wheelLight = canvas.NewLight();
    AddBevel(wheelLight, wheel, 1, 1, -1);
    AddCastShadow(wheelLight, wheel, hub, 1, 1);
    // Ring of the dish's inner wall, catching light on its lower right.
    Mask dishWall = canvas.NewMask();
    FillRing(dishWall, center, wheelRadius * 0.75f, wheelRadius * 0.62f);
    AddSphereLight(wheelLight, dishWall, center, {wheelRadius, wheelRadius}, {-1.2f, 0.0f});
    canvas.PaintSurface(wheel, wheelLight, steel);

    LightField hubLight = canvas.NewLight();
    AddSphereLight(hubLight, hub, center, {wheelRadius * 0.42f, wheelRadius * 0.42f},
                   {2.0f, 0.08f});
    canvas.PaintSurface(hub, hubLight, steel);

    std::vector<PixelPoint> nuts;
    const float nutRadius = wheelRadius * 0.62f, nutTurn = random.Range(0.0f, 72.0f);
    for (int i = 0; i < 5; ++i) {
        const float a = (nutTurn + 72.0f * static_cast<float>(i)) * kDegToRad;
        nuts.push_back({static_cast<int>(std::floor(center.x + std::cos(a) * nutRadius)) - 1,
                        static_cast<int>(std::floor(center.y + std::sin(a) * nutRadius)) - 1});
    }
    PaintStuds(canvas.Picture(), nuts, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

}  // namespace qb
