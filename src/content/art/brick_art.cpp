// Brick generator; see brick_art.h.
#include "content/art/brick_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Chips corners off a rectangle, builds up light on what remains, presses pits into that light and
// colours the result as clay in a single pass. One random stream feeds the chips, textures and
// pits in turn, so an added or moved draw changes what follows it.
Image PaintBrick(uint32_t seed, const BrickStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();

    Mask brick = canvas.NewMask();
    FillRect(brick, body);
    // Knock a pixel or two off some corners: bricks are handled roughly.
    const PixelPoint corners[] = {
        {static_cast<int>(body.x), static_cast<int>(body.y)},
        {static_cast<int>(body.x + body.width) - 1, static_cast<int>(body.y)},
        {static_cast<int>(body.x), static_cast<int>(body.y + body.height) - 1},
        {static_cast<int>(body.x + body.width) - 1, static_cast<int>(body.y + body.height) - 1}};
    // Each corner is decided separately, and before the bevel, so that the lit edges follow the
    // chipped outline.
    for (PixelPoint c : corners)
        if (random.Value() < 0.6f) brick.Set(c.x, c.y, 0);

    LightField light = canvas.NewLight();
    AddBevel(light, brick, 1, 2);
    AddMottle(light, brick, random.NextU32(), {5.0f, 1.4f});
    AddSpeckle(light, brick, random.NextU32(), {0.08f, 0.04f, 1.0f});
    // Two or three pits along the face, each with a lit lower-right lip.
    const int pits = random.Range(2, 4);
    for (int i = 0; i < pits; ++i) {
        // The upper bound is excluded: a body 24 pixels wide gives 3 to 20, so the lip one pixel
        // right and down stays on the face. Width and height must both exceed 6 or the range is
        // empty.
        const int x = static_cast<int>(body.x) + random.Range(3, width - 3);
        const int y = static_cast<int>(body.y) + random.Range(3, height - 3);
        light.Set(x, y, kOutlineLevel);
        light.Set(x + 1, y - 1, 1);
    }
    canvas.PaintSurface(brick, light, PaletteFor(ItemTone::Clay));
    return canvas.TakeOutlined();
}

}  // namespace qb
