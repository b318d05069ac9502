// Stone block generator; see stone_block_art.h.
#include "content/art/stone_block_art.h"

#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// A crack: a wandering walk inward from a point on the rim; returns the pixels it passed.
std::vector<PixelPoint> WalkCrack(Random& random, PixelPoint start, int dx, int dy, int length) {
    std::vector<PixelPoint> path;
    PixelPoint p = start;
    for (int i = 0; i < length; ++i) {
        path.push_back(p);
        // Mostly straight on, sometimes a sidestep, so the crack looks brittle rather than drawn.
        if (random.Value() < 0.4f) {
            p.x += dy != 0 ? random.Range(-1, 2) : 0;
            p.y += dx != 0 ? random.Range(-1, 2) : 0;
        }
        p.x += dx;
        p.y += dy;
    }
    return path;
}

}  // namespace

Image PaintStoneBlock(uint32_t seed, const StoneBlockStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;

    // Outline with each corner chipped by a different amount, counter-clockwise from bottom-left.
    float chip[4];
    for (float& c : chip) c = static_cast<float>(random.Range(1, 4));
    const Vec2 outline[] = {
        {left + chip[0], bottom}, {right - chip[1], bottom}, {right, bottom + chip[1]},
        {right, top - chip[2]},   {right - chip[2], top},    {left + chip[3], top},
        {left, top - chip[3]},    {left, bottom + chip[0]},
    };
    Mask stone = canvas.NewMask();
    FillPolygon(stone, outline);

    LightField light = canvas.NewLight();
    // A chunky two-pixel bevel: cut stone has broad, clearly lit faces at its edges.
    AddBevel(light, stone, 2, 2);
    AddMottle(light, stone, random.NextU32(), {6.0f, 1.6f});
    AddSpeckle(light, stone, random.NextU32(), {0.04f, 0.02f, 1.0f});

    // One or two cracks from the rim, each with a lit lip on its upper-left side.
    const int cracks = random.Range(1, 3);
    for (int i = 0; i < cracks; ++i) {
        const bool fromTop = random.Value() < 0.5f;
        PixelPoint start =
            fromTop
                ? PixelPoint{static_cast<int>(left) + random.Range(width / 4, width * 3 / 4 + 1),
                             static_cast<int>(top) - 1}
                : PixelPoint{
                      static_cast<int>(right) - 1,
                      static_cast<int>(bottom) + random.Range(height / 4, height * 3 / 4 + 1)};
        for (PixelPoint p :
             WalkCrack(random, start, fromTop ? 0 : -1, fromTop ? -1 : 0, random.Range(5, 10))) {
            if (!stone.Covers(p.x, p.y)) continue;
            light.Set(p.x, p.y, kOutlineLevel);
            if (stone.Covers(p.x - 1, p.y + 1) && light.Get(p.x - 1, p.y + 1) > -1.5f)
                light.Set(p.x - 1, p.y + 1, 1);
        }
    }
    canvas.PaintSurface(stone, light, PaletteFor(Material::Stone));
    return canvas.TakeOutlined();
}

}  // namespace qb
