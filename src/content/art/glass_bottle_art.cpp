// Glass bottle generator; see glass_bottle_art.h.
#include "content/art/glass_bottle_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints the bottle in three layers, glass, then label with its band, then cork, each laid over
// what is already there. The glass is a single mask joined from belly, shoulder, neck and lip, so
// light runs across the joins without seams. Heights are shares of the body rounded down to whole
// pixels, while the cork's height is fixed and the neck ends where it begins. The seed feeds two
// speckle patterns, label first and cork second, so swapping those draws changes the picture.
Image PaintGlassBottle(uint32_t seed, const GlassBottleStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height, middle = body.center().x;
    const float shoulder = std::floor(bottom + body.height * 0.58f);
    const float neckBottom = std::floor(bottom + body.height * 0.76f);
    // At least 2, because the cork is 2 * neckHalf - 2 wide: a half width of 1 would leave it no
    // pixels.
    const float neckHalf = std::max(2.0f, std::floor(body.width * 0.18f));
    const float corkHeight = 3;

    Mask glass = canvas.NewMask();
    // The 2 extra pixels match the corner radius, so the rounding starts at the shoulder line and
    // the sides meet the sloping part at full width.
    FillRoundedRect(glass, {left, bottom, body.width, shoulder - bottom + 2}, 2.0f);
    const Vec2 shoulderOutline[] = {{left, shoulder},
                                    {right, shoulder},
                                    {middle + neckHalf, neckBottom},
                                    {middle - neckHalf, neckBottom}};
    FillPolygon(glass, shoulderOutline);
    // Starts a pixel inside the shoulder so that no gap opens between them, and ends exactly at
    // the cork's underside.
    FillRect(glass,
             {middle - neckHalf, neckBottom - 1, 2 * neckHalf, top - corkHeight - neckBottom + 1});
    // The lip: a ring a pixel wider than the neck just under the cork.
    FillRect(glass, {middle - neckHalf - 1, top - corkHeight - 2, 2 * neckHalf + 2, 2});

    LightField light = canvas.NewLight();
    AddCylinderLight(light, glass, left, right, {1.6f, 0.0f});
    AddBevel(light, glass, 1, 1);  // shoulder and lip catch the light, the base is in shade
    AddGlint(light, glass, {left + 2.5f, bottom + 3}, {left + 2.5f, shoulder - 1});
    AddGlint(light, glass, {middle - neckHalf + 0.5f, neckBottom},
             {middle - neckHalf + 0.5f, top - corkHeight - 3});
    canvas.PaintSurface(glass, light, PaletteFor(ItemTone::GreenGlass));

    // Paper label round the belly, a red band printed across it.
    const float labelBottom = std::floor(bottom + body.height * 0.16f);
    // For a body 32 high the label starts at 5 and is 8 high, and its band covers rows 8 and 9.
    const float labelHeight = std::floor(body.height * 0.26f);
    Mask label = canvas.NewMask();
    FillRect(label, {left, labelBottom, body.width, labelHeight});
    Mask band = canvas.NewMask();
    FillRect(band, {left, labelBottom + std::floor(labelHeight * 0.4f), body.width, 2});
    LightField labelLight = canvas.NewLight();
    // The same edges and settings as the glass, so the label seems to wrap round the same
    // cylinder.
    AddCylinderLight(labelLight, label, left, right, {1.6f, 0.0f});
    AddSpeckle(labelLight, label, random.NextU32(), {0.03f, 0.0f, 1.0f});
    canvas.PaintSurface(label, labelLight, PaletteFor(Material::Paper));
    // Reuses the label's light, so the print shows the paper's curve and grain.
    canvas.PaintSurface(band, labelLight, PaletteFor(Material::Plastic));

    Mask cork = canvas.NewMask();
    FillRect(cork, {middle - neckHalf + 1, top - corkHeight, 2 * neckHalf - 2, corkHeight});
    LightField corkLight = canvas.NewLight();
    AddBevel(corkLight, cork);
    AddSpeckle(corkLight, cork, random.NextU32(), {0.2f, 0.1f, 1.0f});
    canvas.PaintSurface(cork, corkLight, PaletteFor(Material::Cardboard));
    return canvas.TakeOutlined();
}

}  // namespace qb
