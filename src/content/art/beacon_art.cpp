// Beacon generator; see beacon_art.h.
#include "content/art/beacon_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/particle_art.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Paints the beacon from back to front onto one canvas: base and screws first, then the reflector,
// the bulb in front of it, the red glass over both, and last the rim that hides the joint. The
// share of the height given to the base also drives the dome offset, so glow and picture move
// together when it changes. The flash is a separate picture that takes neither seed nor style.
constexpr float kBaseShare = 0.30f;  // of the height

}  // namespace

Vec2 BeaconDomeOffset(const BeaconStyle& style) {
    // The dome's middle is halfway up the part above the base.
    return {0, (kBaseShare + (1 - kBaseShare) * 0.45f - 0.5f) * style.sizeUnits.y};
}

Image PaintBeaconFlash() {
    return PaintGlow(FromHex(0xff5a3c), 40);
}

Image PaintBeacon(uint32_t seed, const BeaconStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height, middle = body.center().x;
    // Rounded down so that dome and base meet on a whole pixel row: a body 24 pixels high gives
    // 7.2, which becomes 7.
    const float baseTop = std::floor(bottom + body.height * kBaseShare);

    Mask base = canvas.NewMask();
    const Vec2 baseOutline[] = {
        {left, bottom}, {right, bottom}, {right - 2, baseTop}, {left + 2, baseTop}};
    FillPolygon(base, baseOutline);
    LightField baseLight = canvas.NewLight();
    AddBevel(baseLight, base);
    AddCylinderLight(baseLight, base, left, right, {1.2f, 0.0f});
    canvas.PaintSurface(base, baseLight, PaletteFor(ItemTone::BlackPlastic));
    const PixelPoint screws[] = {{static_cast<int>(left) + 3, static_cast<int>(bottom) + 2},
                                 {static_cast<int>(right) - 5, static_cast<int>(bottom) + 2}};
    PaintStuds(canvas.Picture(), screws, PaletteFor(Material::Metal));

    // Inside the dome: a reflector behind a bulb; the seed turns the reflector a little, as if
    // caught mid-spin.
    const float domeHalf = body.width * 0.5f - 2;
    // Starts 2 pixels in on both sides, matching the narrowed top edge of the base outline.
    const Rect dome{left + 2, baseTop, domeHalf * 2, top - baseTop};
    Mask reflector = canvas.NewMask();
    // The one random draw here; dish corners and light limits must shift by the same turn, or the
    // highlight slides off the metal.
    const float turn = random.Range(-2.0f, 2.0f);
    const Vec2 dish[] = {{middle - 5 + turn, baseTop + 2},
                         {middle + 5 + turn, baseTop + 2},
                         {middle + 3 + turn, baseTop + 9},
                         {middle - 3 + turn, baseTop + 9}};
    FillPolygon(reflector, dish);
    LightField reflectorLight = canvas.NewLight();
    AddCylinderLight(reflectorLight, reflector, middle - 5 + turn, middle + 5 + turn, {2.0f, 0.1f});
    canvas.PaintSurface(reflector, reflectorLight, PaletteFor(Material::Metal));
    Mask bulb = canvas.NewMask();
    FillEllipse(bulb, {middle, baseTop + 6}, {2, 3});
    canvas.Paint().Fill(bulb, FromHex(0xffe9b0));

    Mask glass = canvas.NewMask();
    // Reaches domeHalf below the base top so that the lower rounded corners fall there; the next
    // fill clears that strip, leaving a round top on a straight foot.
    FillRoundedRect(glass, {dome.x, dome.y - domeHalf, dome.width, dome.height + domeHalf},
                    domeHalf);
    FillRect(glass, {dome.x, dome.y - domeHalf, dome.width, domeHalf}, 0);
    LightField glassLight = canvas.NewLight();
    // Centre height plus vertical radius, 4 + (dome.height - 4), ends exactly at the top of the
    // dome.
    AddSphereLight(glassLight, glass, {middle, baseTop + 4}, {domeHalf, dome.height - 4},
                   {1.6f, 0.0f});
    AddGlint(glassLight, glass, {left + 4.5f, baseTop + 3}, {left + 5.5f, top - 5});
    canvas.PaintSurface(glass, glassLight, PaletteFor(ItemTone::RedGlass));

    // A black rim where the dome sits in the base.
    Mask rim = canvas.NewMask();
    // Covers one pixel row on either side of the joint, so it has to follow the glass.
    FillRect(rim, {left + 1, baseTop - 1, body.width - 2, 2});
    LightField rimLight = canvas.NewLight();
    AddBevel(rimLight, rim);
    canvas.PaintSurface(rim, rimLight, PaletteFor(ItemTone::BlackPlastic));
    return canvas.TakeOutlined();
}

}  // namespace qb
