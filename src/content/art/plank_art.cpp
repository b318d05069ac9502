// Plank generator; see plank_art.h.
#include "content/art/plank_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/board_light.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

// Fills the body as a single board, shades it with BoardLight, darkens the two end columns and
// paints it all in the wood palette. The knot count is drawn before the grain seed; swapping those
// draws would change the picture a given seed produces.
Image PaintPlank(uint32_t seed, const PlankStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();

    Mask board = canvas.NewMask();
    FillRect(board, body);
    // Roughly one knot per 48 pixels of width. A 40 pixel board starts from 0, so a draw of -1 has
    // to be raised back to 0.
    const int knots = std::max(0, width / 48 + random.Range(-1, 2));
    LightField light = BoardLight(board, {1, 0}, random.NextU32(), {3.0f, knots, 1, 1});
    // Sawn ends show end grain, a step darker than the face.
    for (int y = static_cast<int>(body.y); y < static_cast<int>(body.y + body.height); ++y) {
        light.Add(static_cast<int>(body.x), y, -1);
        light.Add(static_cast<int>(body.x + body.width) - 1, y, -1);
    }
    canvas.PaintSurface(board, light, PaletteFor(Material::Wood));
    return canvas.TakeOutlined();
}

}  // namespace qb
