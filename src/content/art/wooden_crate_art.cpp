// Wooden crate generator; see wooden_crate_art.h.
#include "content/art/wooden_crate_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/board_light.h"
#include "content/art/crate_frame.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Layers go down from the recessed panel to the brace, the frame and the nails. Shadows are added
// to a surface's light before it is painted, so the brace and nail masks must exist earlier than
// their own painting.
Image PaintWoodenCrate(uint32_t seed, const WoodenCrateStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const CrateFrame layout = LayOutCrateFrame(body, width, height);
    const float frame = layout.frame;
    const Rect panel = layout.panel;
    const MaterialPalette& wood = PaletteFor(Material::Wood);
    const MaterialPalette& darkWood = PaletteFor(Material::DarkWood);

    // Brace from the panel's lower-left to upper-right corner, clipped to the panel.
    Mask panelMask = canvas.NewMask();
    FillRect(panelMask, panel);
    Mask brace = canvas.NewMask();
    FillThickLine(brace, panel.min() + Vec2{1, 1}, panel.max() - Vec2{1, 1}, frame + 1);
    // The thick line's ends spill past the panel corners; clipping keeps the brace inside the
    // frame.
    brace.Intersect(panelMask);

    // Panel planks: recessed (in the frame's shade at the top-left), seams between boards.
    LightField panelLight = canvas.NewLight();
    AddBevel(panelLight, panelMask, 1, 1, -1);
    AddCastShadow(panelLight, panelMask, brace, 1, 1);
    // About one board per 6 pixels, but at least two, so there is always a seam.
    const int boards = std::max(2, RoundToInt(panel.height / 6.0f));
    for (int b = 0; b < boards; ++b) {
        // Both edges come from the same fraction formula, so neighbours meet without gaps and
        // rounding is spread out: a height of 20 with 3 boards gives edges 0, 6, 13 and 20.
        const float y0 =
            panel.y + std::floor(panel.height * static_cast<float>(b) / static_cast<float>(boards));
        const float y1 = panel.y + std::floor(panel.height * static_cast<float>(b + 1) /
                                              static_cast<float>(boards));
        Mask board = canvas.NewMask();
        FillRect(board, {panel.x, y0, panel.width, y1 - y0});
        AddWoodGrain(panelLight, board, random.NextU32(), {{1, 0}, 3.0f});
        // A dark seam along the top of every board but the highest.
        if (b + 1 < boards) {
            // The seam takes the board's own top row, row 12 for an edge at 13. It is set after
            // the grain, so the grain cannot alter it.
            const int seamRow = static_cast<int>(y1) - 1;
            for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.x + panel.width);
                 ++x)
                panelLight.Set(x, seamRow, kOutlineLevel);
        }
    }
    canvas.PaintSurface(panelMask, panelLight, darkWood);

    // The panel's diagonal is passed as the board direction, so the light follows the brace's
    // slope.
    LightField braceLight =
        BoardLight(brace, panel.max() - panel.min(), random.NextU32(), {4.0f, 0, 1, 1});
    canvas.PaintSurface(brace, braceLight, wood);

    // Frame: full-width rails at top and bottom, stiles between them.
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;
    struct Piece {
        Rect rect;
        Vec2 along;
    };
    // The rails own the corners; the stiles start one frame width up and are two shorter, so no
    // pieces overlap.
    const Piece pieces[] = {
        {{left, top - frame, body.width, frame}, {1, 0}},
        {{left, bottom, body.width, frame}, {1, 0}},
        {{left, bottom + frame, frame, body.height - 2 * frame}, {0, 1}},
        {{right - frame, bottom + frame, frame, body.height - 2 * frame}, {0, 1}},
    };
    // A frame of 5 gives an inset of 1. The further 2 taken off on the right and top allows for
    // the nail's own size.
    const float inset = std::floor(frame / 2.0f) - 1.0f;
    std::vector<PixelPoint> nails = {
        {static_cast<int>(left + inset), static_cast<int>(bottom + inset)},
        {static_cast<int>(right - inset - 2), static_cast<int>(bottom + inset)},
        {static_cast<int>(left + inset), static_cast<int>(top - inset - 2)},
        {static_cast<int>(right - inset - 2), static_cast<int>(top - inset - 2)},
    };
    Mask nailMask = StudMask(canvas.Width(), canvas.Height(), nails);
    for (const Piece& piece : pieces) {
        Mask board = canvas.NewMask();
        FillRect(board, piece.rect);
        // About three boards in ten get a 1 here. This draw precedes the board's seed, so swapping
        // the two lines changes the picture.
        BoardStyle boardStyle{4.0f, random.Value() < 0.3f ? 1 : 0, 1, 1};
        LightField light = BoardLight(board, piece.along, random.NextU32(), boardStyle);
        AddCastShadow(light, board, nailMask, 1, 1);
        canvas.PaintSurface(board, light, wood);
    }
    // Nails come after all four boards, which would otherwise cover them, and use the same points
    // as nailMask, so each lines up with its shadow.
    PaintStuds(canvas.Picture(), nails, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

}  // namespace qb
