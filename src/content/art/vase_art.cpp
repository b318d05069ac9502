// Porcelain vase generator; see vase_art.h.
#include "content/art/vase_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {
namespace {
// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The whole vase and its shards both use it, which keeps their colours matched.
const MaterialPalette& Porcelain() {
    static const MaterialPalette palette =
        MakePalette(FromHex(0xf1efe8), {0.10f, 0.04f, 0.06f, 0.40f});
    return palette;
}
const MaterialPalette& CobaltGlaze() {
    static const MaterialPalette palette = MakePalette(FromHex(0x2f5bb0));
    return palette;
}
}  // namespace

// Joins overlapping shapes into one silhouette, then paints it twice with the same light:
// porcelain first, glaze over it. The seed only shifts the glaze wave.
Image PaintVase(uint32_t seed, const VaseStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float middle = body.center().x, bottom = body.y;
    const float bellyY = bottom + body.height * 0.36f;
    const float bellyR = body.width * 0.5f;
    const float neckHalf = std::floor(body.width * 0.17f);
    const float top = body.y + body.height;

    Mask vase = canvas.NewMask();
    // The vertical radius equals the height of the centre, both 0.36 of the body, so the belly
    // just touches the bottom edge.
    FillEllipse(vase, {middle, bellyY}, {bellyR, body.height * 0.36f});
    // The foot: a flat ring to stand on.
    FillRect(vase, {middle - bellyR * 0.55f, bottom, bellyR * 1.1f, 3});
    // The lower corners must lie inside the belly, or notches would show. At 0.2 of the height
    // above its centre the ellipse is still about 0.83 of bellyR wide on each side, against 0.75
    // here.
    const Vec2 shoulder[] = {{middle - bellyR * 0.75f, bellyY + body.height * 0.2f},
                             {middle + bellyR * 0.75f, bellyY + body.height * 0.2f},
                             {middle + neckHalf, top - 5},
                             {middle - neckHalf, top - 5}};
    FillPolygon(vase, shoulder);
    FillRect(vase, {middle - neckHalf, top - 6, 2 * neckHalf, 4});
    // The lip flares a pixel or two each side.
    FillRect(vase, {middle - neckHalf - 2, top - 2, 2 * neckHalf + 4, 2});

    LightField light = canvas.NewLight();
    AddCylinderLight(light, vase, body.x, body.x + body.width, {1.6f, 0.0f});
    AddBevel(light, vase, 1, 1);
    AddGlint(light, vase, {middle - bellyR * 0.55f, bellyY - 2},
             {middle - bellyR * 0.45f, bellyY + 5});
    canvas.PaintSurface(vase, light, Porcelain());

    // Blue glaze: a band under the shoulder, a wave below it and a ring on the neck.
    Mask glaze = canvas.NewMask();
    const float band = std::floor(bellyY + body.height * 0.12f);
    FillRect(glaze, {body.x, band, body.width, 2});
    const float phase = random.Range(0.0f, 6.28f);
    for (float x = body.x; x < body.x + body.width; x += 1) {
        // One pixel per column, swinging 2 pixels either way, with a full wave about every 9
        // columns (6.28 / 0.7).
        const float y = bellyY - 1 + 2.0f * std::sin(phase + (x - body.x) * 0.7f);
        FillRect(glaze, {x, std::floor(y), 1, 1});
    }
    FillRect(glaze, {body.x, top - 5, body.width, 1});
    // The band, wave and ring are drawn across the full width, so they need cutting to the
    // silhouette.
    glaze.Intersect(vase);
    canvas.PaintSurface(glaze, light, CobaltGlaze());
    return canvas.TakeOutlined();
}

Image PaintVaseShard(uint32_t seed, int index) {
    // Gives each shard of a seed its own numbers. They repeat from index 17 on: seed 1 with index
    // 17 and seed 2 with index 0 both give 34.
    Random random(seed * 17u + static_cast<uint32_t>(index));
    // The height runs 5, 6, 7 for indexes 0, 1, 2 and then repeats; the canvas is one pixel wider
    // than tall.
    const int size = 5 + index % 3;
    ArtCanvas canvas(size + 1, size, kOutlineMargin);
    const Rect a = canvas.Area();
    // The corners go round the shard in order, and the random shifts are small enough that the two
    // upper ones never cross: at width 6 the left stays within 2.4 and the right beyond 4.
    std::vector<Vec2> corners = {
        {a.x, a.y + random.Range(0.0f, a.height * 0.3f)},
        {a.x + a.width, a.y},
        {a.x + a.width - random.Range(0.0f, 2.0f), a.y + a.height},
        {a.x + random.Range(0.0f, a.width * 0.4f), a.y + a.height - 1},
    };
    Mask shard = canvas.NewMask();
    FillPolygon(shard, corners);
    LightField light = canvas.NewLight();
    AddBevel(light, shard, 1, 1);
    canvas.PaintSurface(shard, light, Porcelain());
    // Odd shards carry a piece of the blue band. Index 1 is 6 pixels tall, so its stripe starts
    // floor(2.4) = 2 rows up.
    if (index % 2) {
        Mask glaze = canvas.NewMask();
        FillRect(glaze, {a.x, a.y + std::floor(a.height * 0.4f), a.width, 2});
        glaze.Intersect(shard);
        canvas.PaintSurface(glaze, light, CobaltGlaze());
    }
    return canvas.TakeOutlined();
}

}  // namespace qb
