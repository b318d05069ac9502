// Concrete slab generator; see concrete_slab_art.h.
#include "content/art/concrete_slab_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

Image PaintConcreteSlab(uint32_t seed, const ConcreteSlabStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    // The canvas is wide enough for the stubs; the body keeps to the left of them.
    ArtCanvas canvas(width + kRebarLength, height, kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const Rect body{area.x, area.y, static_cast<float>(width), area.height};
    const float right = body.x + body.width, top = body.y + body.height;

    Mask slab = canvas.NewMask();
    const float chip = static_cast<float>(random.Range(3, 6));
    const Vec2 outline[] = {{body.x, body.y},
                            {right, body.y},
                            {right, top},
                            {body.x + chip, top},
                            {body.x, top - chip}};
    FillPolygon(slab, outline);

    LightField light = canvas.NewLight();
    AddBevel(light, slab, 2, 2);
    AddMottle(light, slab, random.NextU32(), {9.0f, 1.2f});
    AddSpeckle(light, slab, random.NextU32(), {0.09f, 0.05f, 1.0f});
    // Formwork seams: faint vertical joints where the mould boards met.
    for (int seam = 1; seam < 3; ++seam) {
        const int x = static_cast<int>(body.x + body.width * static_cast<float>(seam) / 3.0f) +
                      random.Range(-2, 3);
        for (int y = static_cast<int>(body.y) + 2; y < static_cast<int>(top) - 2; ++y)
            if (random.Value() < 0.8f) light.Add(x, y, -1);
    }
    // A hairline crack from the broken right end.
    PixelPoint p{static_cast<int>(right) - 2, static_cast<int>(top) - 3};
    for (int i = 0; i < 7; ++i) {
        light.Set(p.x, p.y, kOutlineLevel);
        p.x -= random.Range(0, 2);
        p.y -= 1;
    }
    canvas.PaintSurface(slab, light, PaletteFor(Material::Concrete));

    // Rebar stubs: ribbed rusty rods at a third and two thirds of the height, out of the right
    // end where the slab was broken off.
    const MaterialPalette rust = MakePalette(FromHex(0x8a4b2e), {0.10f, 0.08f, 0.18f, 0.28f});
    Mask rods = canvas.NewMask();
    for (float at : {0.3f, 0.7f}) {
        const float y = std::floor(body.y + body.height * at) - 1;
        FillRect(rods, {right, y, static_cast<float>(kRebarLength), 2});
    }
    LightField rodLight = canvas.NewLight();
    AddBevel(rodLight, rods, 1, 1);
    for (int x = static_cast<int>(right) + 1; x < static_cast<int>(right) + kRebarLength; x += 2)
        for (int y = 0; y < rods.height; ++y)
            if (rods.Covers(x, y)) rodLight.Add(x, y, -1);
    canvas.PaintSurface(rods, rodLight, rust);
    return canvas.TakeOutlined();
}

}  // namespace qb
