// Table generator; see table_art.h.
#include "content/art/table_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/board_light.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

// Lays out a mask for each part, then lights and paints them from back to front: stretcher, legs,
// apron, tabletop. The legs, apron and tabletop overlap, so the later paint has to cover the
// earlier; in another order the legs would show through the top.
Image PaintTable(uint32_t seed, const TableStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;
    // Each share is rounded down to whole pixels with a minimum for small tables. The default 2 x
    // 1 units is 64 x 32 pixels, which gives a top of 5 pixels, an apron of 4, an overhang of 3
    // and legs of 5.
    const float topThickness = std::max(4.0f, std::floor(body.height * 0.18f));
    const float apronHeight = std::max(3.0f, std::floor(body.height * 0.14f));
    const float overhang = std::max(2.0f, std::floor(body.width * 0.05f));
    const float leg = std::max(4.0f, std::floor(body.width * 0.08f));
    const MaterialPalette& wood = PaletteFor(Material::DarkWood);

    Mask legs = canvas.NewMask();
    for (float x : {left + overhang, right - overhang - leg}) {
        // The foot is a pixel narrower on each side and reaches full width 4 pixels up. The leg
        // runs on to the top edge behind the apron and tabletop, so no gap can open there.
        const Vec2 outline[] = {
            {x + 1, bottom}, {x + leg - 1, bottom}, {x + leg, bottom + 4}, {x + leg, top},
            {x, top},        {x, bottom + 4}};
        FillPolygon(legs, outline);
    }
    Mask apron = canvas.NewMask();
    FillRect(apron, {left + overhang, top - topThickness - apronHeight, body.width - 2 * overhang,
                     apronHeight});
    // A stretcher between the legs halfway down: a shelf to stand things on.
    Mask stretcher = canvas.NewMask();
    FillRect(stretcher, {left + overhang + leg, std::floor(bottom + body.height * 0.42f),
                         body.width - 2 * (overhang + leg), 3});
    Mask tabletop = canvas.NewMask();
    FillRect(tabletop, {left, top - topThickness, body.width, topThickness});

    // The four lights draw their numbers from one Random in paint order, so an added or moved draw
    // changes the table a seed gives.
    LightField stretcherLight = BoardLight(stretcher, {1, 0}, random.NextU32(), {3.0f, 0, 1, 1});
    AddCastShadow(stretcherLight, stretcher, legs, 1, 1);
    canvas.PaintSurface(stretcher, stretcherLight, wood);
    LightField legLight = BoardLight(legs, {0, 1}, random.NextU32(), {3.0f, 0, 1, 1});
    AddCastShadow(legLight, legs, apron, 2, 1);
    canvas.PaintSurface(legs, legLight, wood);
    LightField apronLight = BoardLight(apron, {1, 0}, random.NextU32(), {3.0f, 0, 1, 1});
    AddCastShadow(apronLight, apron, tabletop, 1, 1);
    canvas.PaintSurface(apron, apronLight, wood);
    LightField topLight = BoardLight(tabletop, {1, 0}, random.NextU32(), {3.0f, 1, 1, 1});
    canvas.PaintSurface(tabletop, topLight, PaletteFor(Material::Wood));
    return canvas.TakeOutlined();
}

}  // namespace qb
