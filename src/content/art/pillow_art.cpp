// Pillow generator; see pillow_art.h.
#include "content/art/pillow_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Builds a closed outline with inward-bowed sides, fills it as a mask, gathers the shading into
// one light field, then splits the mask into cloth and stripes. Both parts are painted with that
// same light, so the seam and creases run unbroken across the two colours. The seed decides only
// where the first stripe starts. TakeOutlined comes last, once both surfaces are on the canvas.
Image PaintPillow(uint32_t seed, const PillowStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    // Below a height of 12.5 pixels the floor of 1.5 takes over, so small pillows still bend
    // visibly; a 20 pixel high body sags by 2.4.
    const float sag = std::max(1.5f, body.height * 0.12f);

    // Each side bows inward halfway between the corners.
    std::vector<Vec2> outline;
    // The corners run counter-clockwise with y pointing up. The inward direction below is a left
    // turn from each side, so the reverse order would make the sides bulge outward.
    const Vec2 corners[] = {
        body.min(), {body.x + body.width, body.y}, body.max(), {body.x, body.y + body.height}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 a = corners[side], b = corners[(side + 1) % 4];
        const Vec2 inward = Vec2{-(b - a).y, (b - a).x} / (b - a).Length();
        // The step stops at 11/12 because the next side adds the shared corner itself, giving 48
        // points without duplicates. The bow is deepest at i = 6, where the sine reaches 1.
        for (int i = 0; i < 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            outline.push_back(a + (b - a) * t + inward * (std::sin(t * kPi) * sag));
        }
    }
    Mask pillow = canvas.NewMask();
    FillPolygon(pillow, outline);

    LightField light = canvas.NewLight();
    AddDomeLight(light, pillow, body.height * 0.45f, {2.0f, 0.0f});
    // Seam: a dotted line one pixel in from the edge.
    const Mask seam = pillow.Eroded(1).InnerEdge();
    for (int y = 0; y < seam.height; ++y)
        for (int x = 0; x < seam.width; ++x)
            if (seam.Covers(x, y) && (x + y) % 2 == 0) light.Add(x, y, -1);
    // Creases from the corners toward the middle.
    for (const Vec2& corner : corners) {
        const Vec2 toward = (body.center() - corner) / (body.center() - corner).Length();
        for (int i = 3; i < 7; ++i) {
            const Vec2 p = corner + toward * static_cast<float>(i);
            light.Add(static_cast<int>(p.x), static_cast<int>(p.y), -1);
        }
    }

    // Ticking stripes run across the pillow.
    Mask stripes = canvas.NewMask();
    const float spacing = 6, offset = static_cast<float>(random.Range(0, 6));
    for (float x = body.x + offset; x < body.x + body.width; x += spacing)
        FillRect(stripes, {x, body.y, 2, body.height});
    // The stripes were filled over the full height of the body box, so they must be cut back to
    // the sagging outline.
    stripes.Intersect(pillow);
    Mask cloth = pillow;
    cloth.Subtract(stripes);
    canvas.PaintSurface(cloth, light, PaletteFor(ItemTone::Linen));
    canvas.PaintSurface(stripes, light, MakePalette(FromHex(0x6f95c8)));
    return canvas.TakeOutlined();
}

}  // namespace qb
