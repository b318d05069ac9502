// Lantern generator; see lantern_art.h.
#include "content/art/lantern_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Heights as shares of the body, from the bottom.
constexpr float kBaseTop = 0.16f;
// Has to stay above kBaseTop and below kCapTop: glass and posts are chamberTop - baseTop high, and
// the cap tapers from this height up to capTop.
constexpr float kChamberTop = 0.66f;
constexpr float kCapTop = 0.80f;
// Used by both the painter and LanternFlameOffset, so a change moves the painted flame and its
// light together.
constexpr float kFlameAt = 0.36f;

}  // namespace

// Turns the share from the bottom into an offset from the centre: (0.36 - 0.5) * 1 = -0.14 units
// for the default size, a little below the middle. The result ignores `lit`, so the caller decides
// whether there is a light at all.
Vec2 LanternFlameOffset(const LanternStyle& style) {
    return {0, (kFlameAt - 0.5f) * style.sizeUnits.y};
}

// Paints from the inside out: flame, wick, glass, brass frame, rivets. The seed reaches only the
// flicker of the flame tip, so an unlit lantern does not vary with it.
Image PaintLantern(uint32_t seed, const LanternStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height, middle = body.center().x;
    const float baseTop = std::floor(bottom + body.height * kBaseTop);
    const float chamberTop = std::floor(bottom + body.height * kChamberTop);
    const float capTop = std::floor(bottom + body.height * kCapTop);
    const MaterialPalette& brass = PaletteFor(ItemTone::Brass);

    // The flame first: glass goes over it.
    const Vec2 flameBase{middle, std::floor(bottom + body.height * kFlameAt) - 2};
    // Both masks stay empty when the lantern is unlit, so the paint calls below run either way and
    // then colour nothing.
    Mask flame = canvas.NewMask();
    Mask core = canvas.NewMask();
    if (style.lit) {
        const float flicker = random.Range(-0.6f, 0.6f);
        // Outline from the lower left round to the tip, nine pixels up, which alone leans with the
        // flicker. The offsets are fixed pixels, so the flame does not grow with the lantern.
        const Vec2 drop[] = {{flameBase.x - 2.5f, flameBase.y + 1},
                             {flameBase.x + 2.5f, flameBase.y + 1},
                             {flameBase.x + 1.5f, flameBase.y + 5},
                             {flameBase.x + flicker, flameBase.y + 9},
                             {flameBase.x - 1.5f, flameBase.y + 5}};
        FillPolygon(flame, drop);
        FillEllipse(flame, {flameBase.x, flameBase.y + 2}, {2.5f, 2});
        FillEllipse(core, {flameBase.x, flameBase.y + 2.5f}, {1.2f, 2});
    }
    const MaterialPalette fire = MakePalette(FromHex(0xf7a12b), {0.10f, 0.10f, 0.20f, 0.25f});
    canvas.PaintSurface(flame, canvas.NewLight(), fire);
    canvas.Paint().Fill(core, FromHex(0xfff4c2));
    Mask wick = canvas.NewMask();
    FillRect(wick, {middle - 1, flameBase.y - 1, 2, 2});
    canvas.Paint().Fill(wick, PaletteFor(Material::Rubber).base);

    Mask glass = canvas.NewMask();
    // Inset by three pixels to meet the inner sides of the posts, which take up the second and
    // third pixel from each edge.
    FillRect(glass, {left + 3, baseTop, body.width - 6, chamberTop - baseTop});
    LightField glassLight = canvas.NewLight();
    AddCylinderLight(glassLight, glass, left + 3, right - 3, {1.4f, 0.0f});
    AddGlint(glassLight, glass, {left + 4.5f, baseTop + 2}, {left + 4.5f, chamberTop - 2});
    MaterialPalette warmGlass = TintedGlass(FromHex(0xf3d58a));
    // Changes this local palette only: a thinner base tone lets the flame show through, while the
    // other tones keep their own opacity.
    warmGlass.base.a = 0.35f;
    canvas.PaintSurface(glass, glassLight, warmGlass);

    // Frame: posts at the chamber's sides, the base below, the cap above, the ring on top.
    Mask frame = canvas.NewMask();
    FillRect(frame, {left + 1, baseTop, 2, chamberTop - baseTop});
    FillRect(frame, {right - 3, baseTop, 2, chamberTop - baseTop});
    FillRoundedRect(frame, {left, bottom, body.width, baseTop - bottom}, 1.5f);
    const Vec2 cap[] = {
        {left, chamberTop}, {right, chamberTop}, {middle + 3, capTop}, {middle - 3, capTop}};
    FillPolygon(frame, cap);
    FillRect(frame, {middle - 2, capTop, 4, 1});
    Mask ring = canvas.NewMask();
    // The second limit keeps the ring between cap and top edge. For a body 20 by 32, capTop is 25,
    // so the radius is min(5.6, 3.5) = 3.5.
    const float ringRadius = std::min(body.width * 0.28f, (top - capTop) * 0.5f);
    FillRing(ring, {middle, top - ringRadius}, ringRadius, ringRadius - 1.4f);
    ring.Subtract(frame);
    frame.Unite(ring);
    LightField frameLight = canvas.NewLight();
    AddCylinderLight(frameLight, frame, left, right, {1.6f, 0.0f});
    AddBevel(frameLight, frame, 1, 1, 0.7f);
    // Vent holes in the cap.
    for (int x = static_cast<int>(middle) - 3; x <= static_cast<int>(middle) + 2; x += 2)
        frameLight.Set(x, static_cast<int>(chamberTop) + 2, kOutlineLevel);
    canvas.PaintSurface(frame, frameLight, brass);
    const PixelPoint rivets[] = {{static_cast<int>(left) + 2, static_cast<int>(bottom) + 1},
                                 {static_cast<int>(right) - 4, static_cast<int>(bottom) + 1}};
    PaintStuds(canvas.Picture(), rivets, brass);
    return canvas.TakeOutlined();
}

}  // namespace qb
