// Oil drum generator; see oil_drum_art.h.
#include "content/art/oil_drum_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/pixel_font.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Splits the drum's silhouette into separate masks for flat paint, raised ridges and bare chips,
// then paints each with its own light or palette. All start from one cylinder light, which makes
// them read as a single round body. The hazard sign goes on top with a weaker cylinder light of
// its own, and the outlined picture is taken last. The seed drives the brushed streaks first and
// then the chips, so adding a draw in between changes the chips of every existing seed.
Image PaintOilDrum(uint32_t seed, const OilDrumStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, right = body.x + body.width, bottom = body.y,
                top = body.y + body.height;
    const RoundShading cylinder{2.0f, 0.0f};

    Mask drum = canvas.NewMask();
    FillRoundedRect(drum, body, 2.0f);
    // Rims at both ends and two hoops a third of the way in: ridges pressed into the steel.
    Mask ridges = canvas.NewMask();
    FillRect(ridges, {left, top - 3, body.width, 3});
    FillRect(ridges, {left, bottom, body.width, 3});
    // Each hoop is two rows around a third of the height. With bottom at 0 and a height of 40,
    // 13.33 gives rows 12 and 13, and 26.67 gives rows 25 and 26.
    for (float at : {1.0f / 3.0f, 2.0f / 3.0f})
        FillRect(ridges, {left, std::floor(bottom + body.height * at) - 1, body.width, 2});
    // The drum has rounded corners, so the square ends of the rim strips would stick out without
    // this.
    ridges.Intersect(drum);
    Mask paint = drum;
    paint.Subtract(ridges);

    LightField light = canvas.NewLight();
    AddCylinderLight(light, drum, left, right, cylinder);
    AddBrushedStreaks(light, paint, random.NextU32(), true, 0.5f);
    AddCastShadow(light, paint, ridges, 1, 1);
    // Chipped paint: a few bare spots, drawn later in steel.
    Mask chips = canvas.NewMask();
    for (int i = random.Range(3, 6); i > 0; --i) {
        // Drawing x and y in separate statements fixes their order. As arguments of one call they
        // could be evaluated either way round, and a seed could give different chips under another
        // compiler.
        const int x = static_cast<int>(left) + random.Range(2, width - 2);
        const int y = static_cast<int>(bottom) + random.Range(4, height - 4);
        chips.Set(x, y, 1);
        if (random.Value() < 0.5f) chips.Set(x + 1, y, 1);
    }
    // A spot that lands on a ridge is dropped here, so fewer chips may show than were drawn.
    chips.Intersect(paint);
    paint.Subtract(chips);
    canvas.PaintSurface(paint, light, PaletteFor(ItemTone::BluePaint));

    // Starting from the drum's light keeps the ridges as round as the rest of the body.
    LightField ridgeLight = light;
    for (int y = 0; y < ridges.height; ++y) {
        for (int x = 0; x < ridges.width; ++x) {
            if (!ridges.Covers(x, y)) continue;
            // The upper row of every ridge faces the light, the lower one turns away.
            if (!ridges.Covers(x, y + 1)) ridgeLight.Add(x, y, 1);
            // In a two-row hoop the upper row gains a level and the lower one loses one. The
            // middle row of a three-row rim has ridge on both sides and keeps its level.
            if (!ridges.Covers(x, y - 1)) ridgeLight.Add(x, y, -1);
        }
    }
    canvas.PaintSurface(ridges, ridgeLight, PaletteFor(ItemTone::BluePaint));
    canvas.PaintSurface(chips, light, PaletteFor(Material::Metal));

    // Hazard diamond between the hoops, with an exclamation mark.
    const Vec2 c{std::floor(body.center().x) + 0.5f, std::floor(body.center().y) + 0.5f};
    // The tighter side sets the size: a body of 28 by 40 pixels gives min(7.28, 5.2) + 1 = 6.2.
    const float r = std::min(body.width * 0.26f, body.height * 0.13f) + 1.0f;
    const Vec2 diamond[] = {{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}};
    Mask sign = canvas.NewMask();
    FillPolygon(sign, diamond);
    Mask mark = canvas.NewMask();
    FillPixelText(mark, "!", {static_cast<int>(c.x) - 1, static_cast<int>(c.y) - 2});
    mark.Intersect(sign);
    LightField signLight = canvas.NewLight();
    AddCylinderLight(signLight, sign, left, right, {1.2f, 0.0f});
    // The mark is not painted as a layer of its own. It overwrites the sign's light with the
    // outline level, so it has to come after the cylinder light, which would otherwise shade it.
    for (int y = 0; y < mark.height; ++y)
        for (int x = 0; x < mark.width; ++x)
            if (mark.Covers(x, y)) signLight.Set(x, y, kOutlineLevel);
    canvas.PaintSurface(sign, signLight, PaletteFor(ItemTone::YellowPlastic));
    return canvas.TakeOutlined();
}

}  // namespace qb
