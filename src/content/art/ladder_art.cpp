// Ladder generator; see ladder_art.h.
#include "content/art/ladder_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/board_light.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

// Lays the rungs out from the middle towards both ends, then paints them before the rails. The
// rail mask is made first because the rungs need it for their shadow. The seed only varies the
// light of the rail boards.
Image PaintLadder(uint32_t seed, const LadderStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float rail = std::max(3.0f, std::floor(body.width / 6.0f));
    const float spacing = static_cast<float>(UnitsToPixels(style.rungSpacingUnits));

    Mask rails = canvas.NewMask();
    FillRect(rails, {body.x, body.y, rail, body.height});
    FillRect(rails, {body.x + body.width - rail, body.y, rail, body.height});
    // Rungs every `spacing`, one across the middle, so the ladder is the same either way up.
    Mask rungs = canvas.NewMask();
    // Bottom row of a rung three pixels high: with the centre at 48 the middle rung fills rows 47
    // to 49.
    const float middle = std::floor(body.center().y) - 1;
    // Rungs on each side of the middle one. Half a height of 96 with a spacing of 12 gives (48 -
    // 3) / 12 = 3.75, cut to 3, so seven in all. The spacing is a divisor and must come out as at
    // least one pixel.
    const int steps = static_cast<int>((body.height * 0.5f - 3) / spacing);
    for (int k = -steps; k <= steps; ++k)
        FillRect(rungs, {body.x + rail, middle + static_cast<float>(k) * spacing,
                         body.width - 2 * rail, 3});

    LightField rungLight = canvas.NewLight();
    for (int y = 0; y < rungs.height; ++y) {
        for (int x = 0; x < rungs.width; ++x) {
            if (!rungs.Covers(x, y)) continue;
            // Round rungs: lit top row, base middle, shaded bottom row.
            rungLight.Add(
                x, y, !rungs.Covers(x, y + 1) ? 1.0f : (!rungs.Covers(x, y - 1) ? -1.0f : 0.0f));
        }
    }
    AddCastShadow(rungLight, rungs, rails, 2, 1);
    canvas.PaintSurface(rungs, rungLight, PaletteFor(Material::DarkWood));

    LightField railLight = BoardLight(rails, {0, 1}, random.NextU32(), {3.0f, 1, 1, 1});
    canvas.PaintSurface(rails, railLight, PaletteFor(Material::Wood));
    return canvas.TakeOutlined();
}

}  // namespace qb
