// Book generator; see book_art.h.
#include "content/art/book_art.h"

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

Image PaintBook(uint32_t seed, const BookStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;
    const float spine = 4;
    // Cover colours the seed picks from, each a classic bookbinding cloth.
    const uint32_t cloths[] = {0x9c2f3a, 0x2f5d8a, 0x3d6b3f, 0x6b3f7a};
    const MaterialPalette cover = MakePalette(FromHex(cloths[random.Range(0, 4)]));
    const MaterialPalette& gold = PaletteFor(ItemTone::Gold);

    // Seen from the back: the spine on the right, away from the light, and the pages showing
    // as a pixel of paper along the fore-edge on the left.
    Mask pages = canvas.NewMask();
    FillRect(pages, {left, bottom + 1, body.width - spine, body.height - 2});
    Mask board = canvas.NewMask();
    FillRoundedRect(board, {left + 1, bottom, body.width - 1, body.height}, 1.0f);
    pages.Subtract(board);
    LightField pageLight = canvas.NewLight();
    for (int y = 0; y < pages.height; y += 2)
        for (int x = 0; x < pages.width; ++x) pageLight.Add(x, y, -1);
    canvas.PaintSurface(pages, pageLight, PaletteFor(ItemTone::PageEdge));

    const float spineX = right - spine;
    Mask spineMask = canvas.NewMask();
    FillRect(spineMask, {spineX, bottom, spine, body.height});
    spineMask.Intersect(board);
    LightField light = canvas.NewLight();
    AddBevel(light, board, 1, 1);
    AddSpeckle(light, board, random.NextU32(), {0.05f, 0.03f, 1.0f});  // cloth weave
    // The hinge groove between cover and spine.
    for (int y = static_cast<int>(bottom) + 1; y < static_cast<int>(top) - 1; ++y)
        light.Set(static_cast<int>(spineX) - 1, y, -1);
    for (int y = 0; y < spineMask.height; ++y)
        for (int x = 0; x < spineMask.width; ++x)
            if (spineMask.Covers(x, y)) light.Add(x, y, -1);
    canvas.PaintSurface(board, light, cover);

    // Gold: bands across the spine, corner pieces and the title plate.
    Mask trim = canvas.NewMask();
    for (float at : {0.12f, 0.84f})
        FillRect(trim, {spineX, std::floor(bottom + body.height * at), spine, 2});
    const float c = 3, edge = left + 1;
    const Vec2 cornerTop[] = {{edge, top}, {edge + c, top}, {edge, top - c}};
    const Vec2 cornerBottom[] = {{edge, bottom + c}, {edge, bottom}, {edge + c, bottom}};
    FillPolygon(trim, cornerTop);
    FillPolygon(trim, cornerBottom);
    Mask plate = canvas.NewMask();
    const Rect plateRect{edge + 3, std::floor(bottom + body.height * 0.58f), spineX - edge - 6, 6};
    FillRect(plate, plateRect);
    LightField trimLight = canvas.NewLight();
    AddBevel(trimLight, trim);
    AddBevel(trimLight, plate);
    // Title lines stamped into the plate.
    for (int x = static_cast<int>(plateRect.x) + 1;
         x < static_cast<int>(plateRect.x + plateRect.width) - 1; ++x) {
        trimLight.Set(x, static_cast<int>(plateRect.y) + 3, -1);
        if (x < static_cast<int>(plateRect.x + plateRect.width) - 3)
            trimLight.Set(x, static_cast<int>(plateRect.y) + 1, -1);
    }
    trim.Unite(plate);
    canvas.PaintSurface(trim, trimLight, gold);
    return canvas.TakeOutlined();
}

}  // namespace qb
