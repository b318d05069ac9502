// Metal pipe generator; see metal_pipe_art.h.
#include "content/art/metal_pipe_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints the pipe first and the two flanges over its ends, then a bolt on each. The flange mask is
// built before any light, as the collars cast a shadow on the pipe. The seed only varies the
// brushed streaks.
Image PaintMetalPipe(uint32_t seed, const MetalPipeStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    // A sixth off the top and bottom leaves the pipe two thirds of the height: for 12 pixels the
    // inset is 2, the pipe 8 high and each flange floor(5.04) = 5 wide.
    const float inset = std::floor(body.height / 6.0f);
    const float flangeWidth = std::max(3.0f, std::floor(body.height * 0.42f));
    const MaterialPalette& steel = PaletteFor(Material::Metal);

    Mask pipe = canvas.NewMask();
    const float pipeBottom = body.y + inset, pipeTop = body.y + body.height - inset;
    // Fills just the gap between the flanges, so the body has to be wider than two of them.
    FillRect(pipe, {body.x + flangeWidth, pipeBottom, body.width - 2 * flangeWidth,
                    pipeTop - pipeBottom});
    Mask flanges = canvas.NewMask();
    FillRect(flanges, {body.x, body.y, flangeWidth, body.height});
    FillRect(flanges, {body.x + body.width - flangeWidth, body.y, flangeWidth, body.height});

    LightField pipeLight = canvas.NewLight();
    AddLyingCylinderLight(pipeLight, pipe, pipeBottom, pipeTop, {2.0f, 0.0f});
    AddBrushedStreaks(pipeLight, pipe, random.NextU32());
    AddGlint(pipeLight, pipe, {body.x + flangeWidth + 2, pipeTop - 1.5f},
             {body.x + body.width * 0.55f, pipeTop - 1.5f});
    AddCastShadow(pipeLight, pipe, flanges, 1, 1);
    canvas.PaintSurface(pipe, pipeLight, steel);

    LightField flangeLight = canvas.NewLight();
    // The flanges are lit over the full height and the pipe over its own smaller one, so each
    // rounds off at its own edges.
    AddLyingCylinderLight(flangeLight, flanges, body.y, body.y + body.height, {1.6f, 0.0f});
    AddBevel(flangeLight, flanges, 1, 1, 0.6f);
    canvas.PaintSurface(flanges, flangeLight, PaletteFor(Material::Iron));

    // A bolt head on each flange face.
    const int boltY = static_cast<int>(body.center().y) - 1;
    // Stepping back one pixel from the flange's middle centres the bolt: a flange 5 wide starting
    // at 0 puts it at column 1.
    const std::vector<PixelPoint> bolts = {
        {static_cast<int>(body.x + flangeWidth * 0.5f) - 1, boltY},
        {static_cast<int>(body.x + body.width - flangeWidth * 0.5f) - 1, boltY}};
    PaintStuds(canvas.Picture(), bolts, steel);
    return canvas.TakeOutlined();
}

}  // namespace qb
