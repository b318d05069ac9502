// Snow globe generator; see snow_globe_art.h.
#include "content/art/snow_globe_art.h"

#include <cmath>
#include <utility>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Paints the globe and its flurry as two pictures that line up because both take their geometry
// from LayoutOf, given canvases of the same size. The globe is layered from the inside out: sky,
// snowdrift, fir or snowman, then translucent glass, then the wooden base, which hides the bottom
// of the sphere. Each later layer covers the ones before it, so the order matters. The flurry
// holds just the flakes, with the same margin and no outline, to be laid over the globe.
struct GlobeLayout {
    Rect body;
    float baseTop;
    Vec2 center;
    float radius;
};

GlobeLayout LayoutOf(const ArtCanvas& canvas) {
    const Rect body = canvas.Area();
    const float baseTop = std::floor(body.y + body.height * 0.24f);
    // The globe fills the width or the space above the base, whichever is tighter. The extra 1
    // sinks it behind the base: in a body 40 by 40 from y = 0, baseTop is 9 and the radius 16.5,
    // so the sphere ends at 7, two pixels below the base's top.
    const float radius = std::min(body.width * 0.5f, (body.y + body.height - baseTop) * 0.5f + 1);
    return {body, baseTop, {body.center().x, body.y + body.height - radius}, radius};
}

// The fir tree: three stacked triangles on a stump, snow on their tips.
void PaintFir(ArtCanvas& canvas, const Mask& inside, Vec2 foot, float size) {
    Mask needles = canvas.NewMask();
    for (int tier = 0; tier < 3; ++tier) {
        const float y = foot.y + 2 + static_cast<float>(tier) * size * 0.26f;
        // Tiers narrow as they rise and overlap, since each is 0.42 of the size tall but starts
        // only 0.26 above the last. At size 20 the half widths are 8.4, 6.4 and 4.4, starting 2,
        // 7.2 and 12.4 above the foot.
        const float half = size * (0.42f - 0.1f * static_cast<float>(tier));
        const Vec2 triangle[] = {
            {foot.x - half, y}, {foot.x + half, y}, {foot.x, y + size * 0.42f}};
        FillPolygon(needles, triangle);
    }
    // Keeps branches from poking through the glass when the tree is wide for the globe.
    needles.Intersect(inside);
    Mask trunk = canvas.NewMask();
    FillRect(trunk, {foot.x - 1, foot.y, 2, 3});
    // The trunk goes first, so the lowest tier of needles covers its top.
    canvas.PaintSurface(trunk, canvas.NewLight(), PaletteFor(Material::DarkWood));
    LightField light = canvas.NewLight();
    AddBevel(light, needles, 1, 1);
    canvas.PaintSurface(needles, light, PaletteFor(ItemTone::GreenPaint));
    Mask snowCaps = needles;
    snowCaps.Subtract(needles.Shifted(0, 1));
    canvas.Paint().Fill(snowCaps, PaletteFor(ItemTone::Snow).light);
}

// The snowman: two snowballs, coal eyes, a carrot nose and a red scarf.
void PaintSnowman(ArtCanvas& canvas, Vec2 foot, float size) {
    Mask snow = canvas.NewMask();
    // The balls overlap a little so that no gap shows at the neck: at size 20 the belly reaches
    // 10.6 above the foot and the head starts at 9.4.
    const Vec2 belly{foot.x, foot.y + size * 0.26f}, head{foot.x, foot.y + size * 0.66f};
    FillCircle(snow, belly, size * 0.27f);
    FillCircle(snow, head, size * 0.19f);
    LightField light = canvas.NewLight();
    AddDomeLight(light, snow, size * 0.12f, {1.8f, 0.0f});
    canvas.PaintSurface(snow, light, PaletteFor(ItemTone::Snow));
    Painter paint = canvas.Paint();
    const Color coal = PaletteFor(ItemTone::BlackPlastic).outline;
    paint.Blend(static_cast<int>(head.x) - 1, static_cast<int>(head.y) + 1, coal);
    paint.Blend(static_cast<int>(head.x) + 1, static_cast<int>(head.y) + 1, coal);
    paint.Blend(static_cast<int>(head.x) + 1, static_cast<int>(head.y),
                PaletteFor(ItemTone::OrangePlastic).base);
    paint.Blend(static_cast<int>(head.x) + 2, static_cast<int>(head.y),
                PaletteFor(ItemTone::OrangePlastic).shadow);
    Mask scarf = canvas.NewMask();
    FillRect(scarf, {head.x - size * 0.17f, head.y - size * 0.2f, size * 0.34f, 1.5f});
    FillRect(scarf, {head.x + 1, head.y - size * 0.2f - 2, 1.5f, 2});
    canvas.Paint().Fill(scarf, PaletteFor(Material::Plastic).base);
}

}  // namespace

Image PaintSnowGlobe(uint32_t seed, const SnowGlobeStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const GlobeLayout g = LayoutOf(canvas);

    // Inside first, glass over it: a blue winter sky, a snowdrift, the scene.
    Mask inside = canvas.NewMask();
    // One pixel smaller than the glass, which leaves a rim where only the glass is painted.
    FillCircle(inside, g.center, g.radius - 1);
    const MaterialPalette sky = MakePalette(FromHex(0x9cc6e8));
    LightField skyLight = canvas.NewLight();
    AddSphereLight(skyLight, inside, g.center, {g.radius, g.radius}, {1.0f, 0.0f});
    canvas.PaintSurface(inside, skyLight, sky);
    Mask drift = canvas.NewMask();
    // The ellipse is wider than the globe and is clipped to the inside afterwards, so the snow
    // meets the glass on both sides. Its top lies 0.2 of the radius below the centre, and the
    // scene's foot, at 0.45, stands in the snow.
    FillEllipse(drift, {g.center.x + random.Range(-2.0f, 2.0f), g.center.y - g.radius * 0.55f},
                {g.radius * 1.1f, g.radius * 0.35f});
    drift.Intersect(inside);
    LightField driftLight = canvas.NewLight();
    AddBevel(driftLight, drift, 1, 0);
    canvas.PaintSurface(drift, driftLight, PaletteFor(ItemTone::Snow));
    const Vec2 foot{std::floor(g.center.x), std::floor(g.center.y - g.radius * 0.45f)};
    // Neither scene draws random numbers, so both variants of a seed share the same drift and wood
    // grain.
    if (style.secondVariant)
        PaintSnowman(canvas, foot, g.radius * 1.2f);
    else
        PaintFir(canvas, inside, foot, g.radius * 1.2f);

    Mask glass = canvas.NewMask();
    FillCircle(glass, g.center, g.radius);
    LightField glassLight = canvas.NewLight();
    AddSphereLight(glassLight, glass, g.center, {g.radius, g.radius}, {1.6f, 0.05f});
    MaterialPalette clearGlass = PaletteFor(Material::Glass);
    // These tones are made mostly transparent because the glass is painted over the finished scene
    // and would otherwise hide it.
    clearGlass.base.a = 0.18f;
    clearGlass.light.a = 0.35f;
    clearGlass.shadow.a = 0.30f;
    canvas.PaintSurface(glass, glassLight, clearGlass);

    // Turned wooden base with a brass plaque on its front.
    Mask base = canvas.NewMask();
    const Rect b = g.body;
    const Vec2 baseOutline[] = {
        {b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width - 3, g.baseTop}, {b.x + 3, g.baseTop}};
    FillPolygon(base, baseOutline);
    LightField baseLight = canvas.NewLight();
    AddCylinderLight(baseLight, base, b.x, b.x + b.width, {2.0f, 0.0f});
    AddWoodGrain(baseLight, base, random.NextU32(), {{1, 0}, 2.5f});
    canvas.PaintSurface(base, baseLight, PaletteFor(Material::DarkWood));
    Mask plaque = canvas.NewMask();
    FillRect(plaque, {g.center.x - 4, b.y + 2, 8, 3});
    LightField plaqueLight = canvas.NewLight();
    AddBevel(plaqueLight, plaque);
    canvas.PaintSurface(plaque, plaqueLight, PaletteFor(ItemTone::Brass));
    return canvas.TakeOutlined();
}

Image PaintSnowGlobeFlurry(uint32_t seed, const SnowGlobeStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const GlobeLayout g = LayoutOf(canvas);
    const Color flake =
        style.secondVariant ? PaletteFor(ItemTone::Gold).highlight : Color{1, 1, 1, 0.95f};
    const Color dim =
        style.secondVariant ? PaletteFor(ItemTone::Gold).light : Color{0.92f, 0.96f, 1, 0.7f};
    Painter paint = canvas.Paint();
    for (int i = 0; i < 14; ++i) {
        // Shortening the reach by 2.5 pixels keeps the flakes off the rim of the glass.
        const Vec2 p = g.center + random.InsideUnitCircle() * (g.radius - 2.5f);
        // Every third flake, starting with the first, is dim: five of the fourteen.
        paint.Blend(static_cast<int>(p.x), static_cast<int>(p.y), i % 3 == 0 ? dim : flake);
    }
    // The whole picture, margin included, so it lies exactly over the globe; no outline.
    return std::move(canvas.Picture());
}

}  // namespace qb
