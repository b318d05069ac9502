// Grenade launcher and shell generators; see grenade_launcher_art.h.
#include "content/art/grenade_launcher_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"

namespace qb {
namespace {
// The barrel's axis, as a share of the picture's height from the bottom.
constexpr float kBarrelAxis = 14.0f / 20.0f;

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. Launcher and shell both use it and so match in colour.
const MaterialPalette& OliveDrab() {
    static const MaterialPalette palette = MakePalette(FromHex(0x5d6b3b));
    return palette;
}
}  // namespace

Vec2 GrenadeLauncherMuzzleOffset() {
    // The right edge of the picture at the barrel's height: 0.7 - 0.5 puts it a fifth of the
    // height above the centre. The barrel is drawn from 10 to 18 on the 20-high grid, middle 14,
    // so moving it means changing kBarrelAxis too.
    return {kGrenadeLauncherSizeUnits.x * 0.5f, kGrenadeLauncherSizeUnits.y * (kBarrelAxis - 0.5f)};
}

Image PaintGrenadeLauncher(uint32_t seed) {
    const int width = UnitsToPixels(kGrenadeLauncherSizeUnits.x);
    const int height = UnitsToPixels(kGrenadeLauncherSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    const Rect a = canvas.Area();
    // Design coordinates: a 48 x 20 grid, y up, scaled onto the area.
    const float sx = a.width / 48.0f, sy = a.height / 20.0f;
    // On an area of 96 x 40 both scales are 2, so grid point (7, 15) lands 14 pixels right of and
    // 30 above the area's corner.
    auto at = [&](float x, float y) { return Vec2{a.x + x * sx, a.y + y * sy}; };
    auto box = [&](float x0, float y0, float x1, float y1) {
        return Rect{a.x + x0 * sx, a.y + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy};
    };
    auto paint = [&](const Mask& shape, LightField& light, const MaterialPalette& palette) {
        canvas.PaintSurface(shape, light, palette);
    };

    // The skeleton stock: two struts and a butt plate, folded out behind the receiver.
    Mask stock = canvas.NewMask();
    // The struts run on to x = 7, inside the receiver that begins at 6. The receiver is painted
    // later and hides their ends.
    FillThickLine(stock, at(7, 15), at(1, 14), 1.6f * sy);
    FillThickLine(stock, at(7, 10.5f), at(1, 8.5f), 1.6f * sy);
    FillRoundedRect(stock, box(0, 7, 2.5f, 16), 1);
    LightField stockLight = canvas.NewLight();
    AddBevel(stockLight, stock);
    paint(stock, stockLight, PaletteFor(Material::Iron));

    Mask grip = canvas.NewMask();
    const Vec2 gripOutline[] = {at(9, 10), at(13.5f, 10), at(11, 0.5f), at(6.5f, 0.5f)};
    FillPolygon(grip, gripOutline);
    LightField gripLight = canvas.NewLight();
    AddBevel(gripLight, grip);
    AddSpeckle(gripLight, grip, seed);
    paint(grip, gripLight, PaletteFor(ItemTone::BlackPlastic));

    Mask guard = canvas.NewMask();
    // With y up, 180 to 360 degrees is the lower half of the circle. Both radii use sy, so the
    // guard stays round even where sx differs.
    FillArc(guard, at(16, 8.5f), 3.4f * sy, 2.2f * sy, 180, 360);
    LightField guardLight = canvas.NewLight();
    paint(guard, guardLight, PaletteFor(Material::Iron));

    Mask receiver = canvas.NewMask();
    FillRoundedRect(receiver, box(6, 9, 14, 17), 1);
    LightField receiverLight = canvas.NewLight();
    AddBevel(receiverLight, receiver);
    paint(receiver, receiverLight, OliveDrab());

    Mask foreGrip = canvas.NewMask();
    // The top at 10.5 reaches past the barrel's underside at 10, and the barrel, painted next,
    // covers the joint.
    FillRoundedRect(foreGrip, box(30, 3.5f, 34.5f, 10.5f), 1.5f);
    LightField foreGripLight = canvas.NewLight();
    AddBevel(foreGripLight, foreGrip);
    paint(foreGrip, foreGripLight, PaletteFor(ItemTone::BlackPlastic));

    Mask barrel = canvas.NewMask();
    FillRect(barrel, box(22, 10, 48, 18));
    LightField barrelLight = canvas.NewLight();
    // The light's limits repeat the barrel's lower and upper edges from the box above, so change
    // them together.
    AddLyingCylinderLight(barrelLight, barrel, a.y + 10 * sy, a.y + 18 * sy);
    AddMottle(barrelLight, barrel, seed + 1);
    paint(barrel, barrelLight, OliveDrab());

    Mask sight = canvas.NewMask();
    FillRect(sight, box(40, 18, 42, 20));
    FillRect(sight, box(25, 18, 29, 19.2f));
    LightField sightLight = canvas.NewLight();
    paint(sight, sightLight, PaletteFor(Material::Iron));

    Mask muzzle = canvas.NewMask();
    // Half a unit taller than the barrel on both sides and painted over its last 3 units, so it
    // reads as a collar.
    FillRect(muzzle, box(45, 9.5f, 48, 18.5f));
    LightField muzzleLight = canvas.NewLight();
    AddLyingCylinderLight(muzzleLight, muzzle, a.y + 9.5f * sy, a.y + 18.5f * sy);
    paint(muzzle, muzzleLight, PaletteFor(Material::Iron));

    // The drum: a fat blackened cylinder whose chambers show as flutes.
    Mask drum = canvas.NewMask();
    // The receiver ends at 14 and the barrel begins at 22, so the drum, from 13 to 24, fills the
    // gap and overlaps both. It is painted last to hide those ends.
    FillRoundedRect(drum, box(13, 6, 24, 19.5f), 2);
    LightField drumLight = canvas.NewLight();
    AddLyingCylinderLight(drumLight, drum, a.y + 6 * sy, a.y + 19.5f * sy);
    // Darkens three one-pixel columns, stopping a unit short of the drum's top and bottom. At a
    // scale of 2 they cover rows 14 to 36 above the area's corner. This has to happen before the
    // drum is painted.
    for (float x : {15.5f, 18.5f, 21.5f})
        for (int y = static_cast<int>(a.y + 7 * sy); y < static_cast<int>(a.y + 18.5f * sy); ++y)
            drumLight.Add(static_cast<int>(a.x + x * sx), y, -1);
    paint(drum, drumLight, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

Image PaintShell() {
    const int width = UnitsToPixels(kShellSizeUnits.x);
    const int height = UnitsToPixels(kShellSizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    const Rect a = canvas.Area();

    Mask body = canvas.NewMask();
    // The body leaves 3 rows at the bottom for the casing and 3 at the top for the dome. At a
    // height of 16 the rectangle spans 3 to 13 and the ellipse centred on 13 reaches 16, so the
    // shell must be more than 6 pixels high.
    FillRect(body, {a.x, a.y + 3, a.width, a.height - 6});
    FillEllipse(body, {a.x + a.width * 0.5f, a.y + a.height - 3}, {a.width * 0.5f, 3});
    LightField bodyLight = canvas.NewLight();
    AddCylinderLight(bodyLight, body, a.x, a.x + a.width);
    canvas.PaintSurface(body, bodyLight, OliveDrab());

    Mask band = canvas.NewMask();
    FillRect(band, {a.x, a.y + a.height * 0.55f, a.width, 1});
    LightField bandLight = canvas.NewLight();
    AddCylinderLight(bandLight, band, a.x, a.x + a.width);
    canvas.PaintSurface(band, bandLight, PaletteFor(ItemTone::YellowPlastic));

    Mask nose = canvas.NewMask();
    // Its top touches the same row as the dome's, but it is 70 percent as wide, so olive shows on
    // both sides of the iron tip.
    FillEllipse(nose, {a.x + a.width * 0.5f, a.y + a.height - 2}, {a.width * 0.35f, 2});
    LightField noseLight = canvas.NewLight();
    AddSphereLight(noseLight, nose, {a.x + a.width * 0.5f, a.y + a.height - 2},
                   {a.width * 0.35f, 2});
    canvas.PaintSurface(nose, noseLight, PaletteFor(Material::Iron));

    Mask casing = canvas.NewMask();
    // Fills the 3 rows the body left free, so brass and olive meet in a straight line.
    FillRect(casing, {a.x, a.y, a.width, 3});
    LightField casingLight = canvas.NewLight();
    AddCylinderLight(casingLight, casing, a.x, a.x + a.width);
    canvas.PaintSurface(casing, casingLight, PaletteFor(ItemTone::Brass));
    return canvas.TakeOutlined();
}

}  // namespace qb
