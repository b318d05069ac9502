// Crossbow and bolt generators; see crossbow_art.h.
#include "content/art/crossbow_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"

namespace qb {
namespace {
// The rail's top, as a share of the picture's height: bolts ride on it.
constexpr float kRailTop = 10.0f / 18.0f;
}  // namespace

Vec2 CrossbowMuzzleOffset() {
    return {kCrossbowSizeUnits.x * 0.5f, kCrossbowSizeUnits.y * (kRailTop - 0.5f)};
}

Image PaintCrossbow(uint32_t seed) {
    const int width = UnitsToPixels(kCrossbowSizeUnits.x);
    const int height = UnitsToPixels(kCrossbowSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    const Rect a = canvas.Area();
    // Design coordinates: a 46 x 18 grid, y up, scaled onto the area.
    const float sx = a.width / 46.0f, sy = a.height / 18.0f;
    auto at = [&](float x, float y) { return Vec2{a.x + x * sx, a.y + y * sy}; };

    // The stock: broad butt, narrow wrist, long rail.
    Mask stock = canvas.NewMask();
    const Vec2 stockOutline[] = {at(0, 2),   at(4, 2),   at(14, 5.5f),  at(20, 6.5f), at(40, 6.5f),
                                 at(40, 10), at(16, 10), at(10, 10.5f), at(0, 11.5f)};
    FillPolygon(stock, stockOutline);
    LightField stockLight = canvas.NewLight();
    AddBevel(stockLight, stock);
    AddWoodGrain(stockLight, stock, seed);
    canvas.PaintSurface(stock, stockLight, PaletteFor(Material::Wood));

    // The groove the bolt lies in, cut along the rail.
    Mask groove = canvas.NewMask();
    FillRect(groove, {at(18, 9).x, at(18, 9).y, 22 * sx, 1});
    const LightField grooveLight(canvas.Width(), canvas.Height(), -1);
    canvas.PaintSurface(groove, grooveLight, PaletteFor(Material::DarkWood));

    // The trigger lever under the wrist.
    Mask trigger = canvas.NewMask();
    FillThickLine(trigger, at(17, 6), at(15.5f, 2.5f), 1.6f);
    LightField triggerLight = canvas.NewLight();
    AddBevel(triggerLight, trigger);
    canvas.PaintSurface(trigger, triggerLight, PaletteFor(Material::Iron));

    // The string, drawn back to the latch from the prod's tips.
    Mask string = canvas.NewMask();
    FillThickLine(string, at(37, 17.2f), at(24, 9.5f), 1);
    FillThickLine(string, at(37, 0.8f), at(24, 9.5f), 1);
    LightField stringLight = canvas.NewLight();
    canvas.PaintSurface(string, stringLight, PaletteFor(ItemTone::Linen));

    // The prod: a steel bow curving forward, brighter on its upper face.
    Mask prod = canvas.NewMask();
    const Vec2 bend = at(30, 9);
    FillArc(prod, bend, 12.2f * sx, 10.0f * sx, -52, 52);
    LightField prodLight = canvas.NewLight();
    AddBevel(prodLight, prod);
    AddGlint(prodLight, prod, at(39, 12), at(41, 9), 1, 1);
    canvas.PaintSurface(prod, prodLight, PaletteFor(Material::Metal));

    // The stirrup at the nose, for the foot that holds it down while it is spanned.
    Mask stirrup = canvas.NewMask();
    FillRing(stirrup, at(43.5f, 8.5f), 2.6f * sx, 1.3f * sx);
    LightField stirrupLight = canvas.NewLight();
    AddBevel(stirrupLight, stirrup);
    canvas.PaintSurface(stirrup, stirrupLight, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

Image PaintBolt() {
    const int width = UnitsToPixels(kBoltSizeUnits.x);
    const int height = UnitsToPixels(kBoltSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    const Rect a = canvas.Area();
    const float middle = a.y + a.height * 0.5f;

    Mask shaft = canvas.NewMask();
    FillRect(shaft, {a.x + 2, middle - 0.5f, a.width - 5, 1});
    const LightField shaftLight(canvas.Width(), canvas.Height(), 1);
    canvas.PaintSurface(shaft, shaftLight, PaletteFor(Material::Wood));

    Mask fletching = canvas.NewMask();
    FillRect(fletching, {a.x, a.y, 3, a.height});
    LightField fletchingLight = canvas.NewLight();
    AddBevel(fletchingLight, fletching);
    canvas.PaintSurface(fletching, fletchingLight, PaletteFor(ItemTone::RedPaint));

    Mask head = canvas.NewMask();
    const Vec2 tip[] = {
        {a.x + a.width - 4, a.y}, {a.x + a.width, middle}, {a.x + a.width - 4, a.y + a.height}};
    FillPolygon(head, tip);
    LightField headLight = canvas.NewLight();
    AddBevel(headLight, head);
    canvas.PaintSurface(head, headLight, PaletteFor(Material::Metal));
    return canvas.TakeOutlined();
}

}  // namespace qb
