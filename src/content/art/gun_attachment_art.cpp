// Gun attachment generators; see gun_attachment_art.h. Bodies are laid out in whole pixels of
// their area (x forward, y up), as the guns are.
#include "content/art/gun_attachment_art.h"

#include <array>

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

// Builds small pictures of gun parts from layered masks, and gives the points where they meet a
// gun or send out light. Shapes are laid out in a part's own pixel grid, shifted past the canvas
// margin by Moved, then lit and painted in order, so a later shape hides what it overlaps. The
// size constants feed both the canvases and the world measurements, so a change of layout must
// keep the clamp and light points in step. The seed drives the wear through a sequence of draws,
// and reordering them changes the picture a seed gives.
constexpr PixelPoint kLaserSize{12, 8};
constexpr PixelPoint kFlashlightSize{16, 8};
// Magazine-sized, so that it reads as a magazine in a pistol's grip or under a rifle rather
// than as a crate under the gun.
constexpr PixelPoint kAmmoBoxSize{8, 8};

Vec2 SizeUnits(PixelPoint size) {
    const float ppu = static_cast<float>(kPixelsPerUnit);
    return {static_cast<float>(size.x) / ppu, static_cast<float>(size.y) / ppu};
}

// A pixel of the area as world units from the picture's centre.
Vec2 PointUnits(PixelPoint size, Vec2 pixel) {
    // Half the size comes off first, because the result counts from the centre while the pixel
    // counts from the lower left corner. For the 12 x 8 laser, {12, 5.5} becomes 6 pixels right
    // and 1.5 up before the division. Coordinates name pixel edges, so x = 12 is the front face,
    // just past column 11.
    const float ppu = static_cast<float>(kPixelsPerUnit);
    return {(pixel.x - static_cast<float>(size.x) * 0.5f) / ppu,
            (pixel.y - static_cast<float>(size.y) * 0.5f) / ppu};
}

// The canvas is larger than the body by its outline margin. A rectangle used without this shift
// would land in the margin, out of line with the other shapes.
Rect Moved(const ArtCanvas& canvas, Rect r) {
    return {canvas.Area().x + r.x, canvas.Area().y + r.y, r.width, r.height};
}

void PaintFlat(ArtCanvas& canvas, const Mask& shape, const MaterialPalette& palette,
               uint32_t speckleSeed) {
    LightField light = canvas.NewLight();
    AddBevel(light, shape);
    AddSpeckle(light, shape, speckleSeed, {0.04f, 0.02f, 0.8f});
    canvas.PaintSurface(shape, light, palette);
}

const MaterialPalette& ClampSteel() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const MaterialPalette steel =
        MakePalette(FromHex(0x5a6270), {0.12f, 0.10f, 0.24f, 0.30f});
    return steel;
}

// The symbols, 5 x 5, top row first.
using Glyph = std::array<const char*, 5>;
constexpr Glyph kFlame = {"..#..", ".##..", ".###.", "#####", ".###."};
constexpr Glyph kBurst = {"#.#.#", ".###.", "#####", ".###.", "#.#.#"};
constexpr Glyph kArrow = {"..#..", "...#.", "#####", "...#.", "..#.."};
constexpr Glyph kBolt = {"...##", "..##.", ".####", "..##.", ".##.."};

struct AmmoMarking {
    Color band;
    const Glyph* glyph;
};

AmmoMarking MarkingOf(AmmoBoxKind kind) {
    switch (kind) {
        case AmmoBoxKind::Incendiary:
            return {FromHex(0xe8552a), &kFlame};
        case AmmoBoxKind::Explosive:
            return {FromHex(0xf2c230), &kBurst};
        case AmmoBoxKind::Tracer:
            return {FromHex(0x4fd66a), &kArrow};
        case AmmoBoxKind::Shock:
            return {FromHex(0x49b8f0), &kBolt};
    }
    // Reached only by a value outside the enumerators; it gets the incendiary marking, so the
    // glyph pointer is never null.
    return {FromHex(0xe8552a), &kFlame};
}

}  // namespace

Vec2 LaserSightSizeUnits() {
    return SizeUnits(kLaserSize);
}
Vec2 LaserSightClamp() {
    return PointUnits(kLaserSize, {6, 0});
}
// Height 5.5 is the middle of the head, which spans 3 to 8.
Vec2 LaserSightEmitter() {
    return PointUnits(kLaserSize, {12, 5.5f});
}

Image PaintLaserSight(uint32_t seed) {
    ArtCanvas canvas(kLaserSize.x, kLaserSize.y, kOutlineMargin);
    Random random(seed);
    Mask clamp = canvas.NewMask();
    FillRect(clamp, Moved(canvas, {2, 0, 7, 3}));
    PaintFlat(canvas, clamp, ClampSteel(), random.NextU32());
    Mask body = canvas.NewMask();
    FillRoundedRect(body, Moved(canvas, {0, 3, 9, 5}), 1);
    PaintFlat(canvas, body, PaletteFor(ItemTone::BlackPlastic), random.NextU32());
    Mask head = canvas.NewMask();
    FillRect(head, Moved(canvas, {9, 3, 3, 5}));
    LightField headLight = canvas.NewLight();
    // The light's limits are canvas rows and must match the head's rectangle, y 3 to 8, or the
    // round shading would sit off the shape.
    AddLyingCylinderLight(headLight, head, canvas.Area().y + 3, canvas.Area().y + 8);
    canvas.PaintSurface(head, headLight, PaletteFor(ItemTone::BlackPlastic));
    Painter paint = canvas.Paint();
    // Painter calls take canvas pixels and do not go through Moved, so the area's corner is added
    // by hand here.
    const int x = static_cast<int>(canvas.Area().x), y = static_cast<int>(canvas.Area().y);
    paint.Blend(x + 10, y + 5, FromHex(0xff3b30));  // the lens, set in the head
    paint.Blend(x + 10, y + 6, FromHex(0xff9a8a));
    paint.Blend(x + 3, y + 6, FromHex(0xd8392f));  // the switch
    paint.Blend(x + 5, y + 1, FromHex(0x2a2d33));  // the clamp screw
    return canvas.TakeOutlined();
}

Vec2 WeaponFlashlightSizeUnits() {
    return SizeUnits(kFlashlightSize);
}
// The clamp plate spans x 4 to 10, so its middle is 7; y 8 is the top edge of the area.
Vec2 WeaponFlashlightClamp() {
    return PointUnits(kFlashlightSize, {7, 8});
}
Vec2 WeaponFlashlightLens() {
    return PointUnits(kFlashlightSize, {16, 3.5f});
}

Image PaintWeaponFlashlight(uint32_t seed) {
    ArtCanvas canvas(kFlashlightSize.x, kFlashlightSize.y, kOutlineMargin);
    Random random(seed);
    const float bottom = canvas.Area().y;
    Mask clamp = canvas.NewMask();
    FillRect(clamp, Moved(canvas, {4, 6, 6, 2}));
    PaintFlat(canvas, clamp, ClampSteel(), random.NextU32());
    Mask tube = canvas.NewMask();
    FillRect(tube, Moved(canvas, {0, 1, 11, 5}));
    LightField tubeLight = canvas.NewLight();
    AddLyingCylinderLight(tubeLight, tube, bottom + 1, bottom + 6, {1.8f, 0.0f});
    AddSpeckle(tubeLight, tube, random.NextU32(), {0.05f, 0.03f, 0.8f});
    // Dark notches at columns 2, 4, 6 and 8, one row above the tube's lowest. They are added to
    // the light, not set, so the cylinder shading and speckle still show through.
    for (int x = 2; x < 9; x += 2)
        tubeLight.Add(static_cast<int>(canvas.Area().x) + x, static_cast<int>(bottom) + 2, -1);
    canvas.PaintSurface(tube, tubeLight, PaletteFor(ItemTone::BlackPlastic));
    Mask head = canvas.NewMask();
    FillRoundedRect(head, Moved(canvas, {11, 0, 5, 7}), 1);
    LightField headLight = canvas.NewLight();
    AddLyingCylinderLight(headLight, head, bottom, bottom + 7, {1.8f, 0.0f});
    canvas.PaintSurface(head, headLight, PaletteFor(ItemTone::BlackPlastic));
    // The lens sits inside the rim of the head.
    Mask lens = canvas.NewMask();
    // Column 14 leaves column 15 as the front rim, and rows 1 to 5 leave a row of the head above
    // and below.
    FillRect(lens, Moved(canvas, {14, 1, 1, 5}));
    LightField lensLight = canvas.NewLight();
    AddLyingCylinderLight(lensLight, lens, bottom + 1, bottom + 6);
    canvas.PaintSurface(lens, lensLight, MakePalette(FromHex(0xf4e7a8)));
    return canvas.TakeOutlined();
}

Vec2 AmmoBoxSizeUnits() {
    return SizeUnits(kAmmoBoxSize);
}
Vec2 AmmoBoxClamp() {
    return PointUnits(kAmmoBoxSize, {4, 8});
}

Image PaintAmmoBox(uint32_t seed, AmmoBoxKind kind) {
    ArtCanvas canvas(kAmmoBoxSize.x, kAmmoBoxSize.y, kOutlineMargin);
    Random random(seed);
    // The marking takes nothing from the random sequence, so one seed gives the same can, wear
    // included, for every kind.
    const AmmoMarking marking = MarkingOf(kind);
    Mask can = canvas.NewMask();
    FillRoundedRect(can, Moved(canvas, {0, 0, 8, 7}), 1);
    LightField light = canvas.NewLight();
    AddBevel(light, can, 1, 1);
    AddBrushedStreaks(light, can, random.NextU32(), false, 0.4f);
    AddSpeckle(light, can, random.NextU32(), {0.05f, 0.03f, 0.8f});
    canvas.PaintSurface(can, light, MakePalette(FromHex(0x56603f)));

    Mask band = canvas.NewMask();
    FillRect(band, Moved(canvas, {6, 0, 1, 7}));
    // Keeps the stripe from painting outside the can where its corners are rounded off.
    band.Intersect(can);
    LightField bandLight = canvas.NewLight();
    AddBevel(bandLight, band);
    canvas.PaintSurface(band, bandLight, MakePalette(marking.band));

    // The lid with its latch: the box hangs from it.
    Mask lid = canvas.NewMask();
    // Overlaps the can by one row, y 6, so no gap can open between them. It must be painted after
    // the stripe, whose top pixel it covers.
    FillRoundedRect(lid, Moved(canvas, {0, 6, 8, 2}), 1);
    LightField lidLight = canvas.NewLight();
    AddBevel(lidLight, lid);
    canvas.PaintSurface(lid, lidLight, ClampSteel());

    Mask symbol = canvas.NewMask();
    const int left = static_cast<int>(canvas.Area().x) + 1,
              top = static_cast<int>(canvas.Area().y) + 5;
    // Glyph rows run downwards while y runs up, hence top - row: row 0 lands on y 5 and row 4 on y
    // 1. The symbol fills x 1 to 5, clear of the stripe at x 6 and the lid from y 6.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            if ((*marking.glyph)[static_cast<size_t>(row)][col] == '#')
                symbol.Set(left + col, top - row, 1);
    // One light level for the whole symbol instead of a bevel, since shading would break up
    // strokes a single pixel wide.
    canvas.PaintSurface(symbol, LightField(canvas.Width(), canvas.Height(), 1),
                        MakePalette(marking.band));
    return canvas.TakeOutlined();
}

}  // namespace qb
