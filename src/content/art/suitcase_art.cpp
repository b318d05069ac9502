// Suitcase generator; see suitcase_art.h.
#include "content/art/suitcase_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints the case in layers, back to front: handle, leather body, straps, then brass fittings,
// with the outline added last over the finished silhouette. Each layer is a mask with its own
// light field, and later layers cover earlier ones, so the order of painting matters. The seed
// feeds only the leather's mottle and speckle, drawn in that order; swapping the two calls changes
// the picture for a given seed.
Image PaintSuitcase(uint32_t seed, const SuitcaseStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height, middle = body.center().x;
    const float caseTop = top - 4;
    const MaterialPalette& leather = PaletteFor(ItemTone::Leather);
    const MaterialPalette& brass = PaletteFor(ItemTone::Brass);

    Mask handle = canvas.NewMask();
    FillRoundedRect(handle, {middle - 5, caseTop - 1, 10, 5}, 2.0f);
    // Filling with 0 cuts the grip opening, leaving two pixels of handle at the sides and top. The
    // handle starts one row below caseTop, and the case painted later covers that row, so no gap
    // shows.
    FillRect(handle, {middle - 3, caseTop - 1, 6, 3}, 0);
    LightField handleLight = canvas.NewLight();
    AddBevel(handleLight, handle);
    canvas.PaintSurface(handle, handleLight, PaletteFor(Material::Rubber));

    Mask suitcase = canvas.NewMask();
    FillRoundedRect(suitcase, {left, bottom, body.width, caseTop - bottom}, 3.0f);
    LightField light = canvas.NewLight();
    AddBevel(light, suitcase, 1, 2);
    AddMottle(light, suitcase, random.NextU32(), {6.0f, 0.8f});
    AddSpeckle(light, suitcase, random.NextU32(), {0.03f, 0.02f, 1.0f});
    // Stitching two pixels in from the edge.
    const Mask stitch = suitcase.Eroded(2).InnerEdge();
    for (int y = 0; y < stitch.height; ++y)
        for (int x = 0; x < stitch.width; ++x)
            if (stitch.Covers(x, y) && (x + y) % 2 == 0) light.Add(x, y, -1);

    // Straps over the case a quarter in from each side.
    Mask straps = canvas.NewMask();
    for (float at : {0.25f, 0.75f})
        FillRect(straps, {std::floor(left + body.width * at) - 2, bottom, 4, caseTop - bottom});
    // Clipped to the case so the straps cannot stick out past its outline.
    straps.Intersect(suitcase);
    // The shadow goes into the leather's light, so it must be added before the leather is painted.
    AddCastShadow(light, suitcase, straps, 1, 1);
    canvas.PaintSurface(suitcase, light, leather);
    const MaterialPalette strapLeather = MakePalette(Darken(leather.base, 0.10f));
    LightField strapLight = canvas.NewLight();
    AddBevel(strapLight, straps);
    canvas.PaintSurface(straps, strapLight, strapLeather);

    // Brass: a buckle on each strap and guards on the four corners.
    Mask fittings = canvas.NewMask();
    const float buckleY = std::floor(bottom + (caseTop - bottom) * 0.62f);
    for (float at : {0.25f, 0.75f}) {
        // One pixel wider than the strap on each side: with left = 1 and width 36, the first strap
        // covers x 8 to 11 and its buckle 7 to 12.
        const float x = std::floor(left + body.width * at) - 3;
        FillRect(fittings, {x, buckleY, 6, 4});
        FillRect(fittings, {x + 2, buckleY + 1, 2, 2}, 0);
    }
    for (Vec2 corner : {Vec2{left, bottom}, Vec2{right - 4, bottom}, Vec2{left, caseTop - 4},
                        Vec2{right - 4, caseTop - 4}})
        FillRect(fittings, {corner.x, corner.y, 4, 4});
    // Trims the square guards to the case's rounded corners.
    fittings.Intersect(suitcase);
    LightField fittingLight = canvas.NewLight();
    AddBevel(fittingLight, fittings);
    canvas.PaintSurface(fittings, fittingLight, brass);
    return canvas.TakeOutlined();
}

}  // namespace qb
