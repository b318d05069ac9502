// Toolbox generator; see toolbox_art.h.
#include "content/art/toolbox_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Works from fixed pixel heights at the top and gives the box what is left. The default 1.125 x
// 0.625 units is 36 x 20 pixels: 4 for the handle, 5 for the lid and 11 for the box. A height of 9
// pixels or less would leave no box at all.
Image PaintToolbox(uint32_t seed, const ToolboxStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, top = body.y + body.height,
                middle = body.center().x;
    const float boxTop = top - 4, lidBottom = boxTop - 5;
    const MaterialPalette& red = PaletteFor(ItemTone::RedPaint);

    Mask handle = canvas.NewMask();
    FillRect(handle, {middle - 8, top - 2, 16, 2});
    // The posts fill the two rows between the lid's top and the bar, flush with the bar's ends.
    FillRect(handle, {middle - 8, boxTop, 2, 2});
    FillRect(handle, {middle + 6, boxTop, 2, 2});
    LightField handleLight = canvas.NewLight();
    AddBevel(handleLight, handle);
    canvas.PaintSurface(handle, handleLight, PaletteFor(Material::Metal));

    Mask box = canvas.NewMask();
    FillRect(box, {left, bottom, body.width, lidBottom - bottom});
    Mask lid = canvas.NewMask();
    FillRect(lid, {left, lidBottom, body.width, boxTop - lidBottom});
    Mask latch = canvas.NewMask();
    // The latch straddles the seam, with 3 rows on the box and 2 on the lid, so it must be painted
    // after both.
    FillRect(latch, {middle - 2, lidBottom - 3, 4, 5});

    LightField boxLight = canvas.NewLight();
    AddBevel(boxLight, box, 1, 1);
    AddBrushedStreaks(boxLight, box, random.NextU32(), false, 0.5f);
    // The lid and latch masks exist before the box is lit because both throw their shadow on it;
    // the shadows must be in the light field before PaintSurface uses it.
    AddCastShadow(boxLight, box, lid, 1, 1);
    AddCastShadow(boxLight, box, latch, 1, 1);
    // Worn paint: a few scuffs near the bottom edge.
    for (int i = random.Range(2, 5); i > 0; --i)
        boxLight.Add(static_cast<int>(left) + random.Range(2, width - 2),
                     static_cast<int>(bottom) + random.Range(1, 4), 1);
    canvas.PaintSurface(box, boxLight, red);

    LightField lidLight = canvas.NewLight();
    AddBevel(lidLight, lid, 1, 1);
    AddGlint(lidLight, lid, {left + 2, boxTop - 0.5f}, {left + body.width * 0.4f, boxTop - 0.5f});
    canvas.PaintSurface(lid, lidLight, red);

    LightField latchLight = canvas.NewLight();
    AddBevel(latchLight, latch);
    canvas.PaintSurface(latch, latchLight, PaletteFor(ItemTone::Brass));
    // Studs go straight into the picture, so they come after the box paint that would cover them.
    // The right one starts 5 pixels in and the left one 3, which leaves equal gaps for studs two
    // pixels wide.
    const PixelPoint hinges[] = {
        {static_cast<int>(left) + 3, static_cast<int>(lidBottom) - 1},
        {static_cast<int>(left + body.width) - 5, static_cast<int>(lidBottom) - 1}};
    PaintStuds(canvas.Picture(), hinges, PaletteFor(Material::Metal));
    return canvas.TakeOutlined();
}

}  // namespace qb
