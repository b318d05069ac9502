// Traffic cone generator; see traffic_cone_art.h.
#include "content/art/traffic_cone_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Splits the cone into orange and white masks that share one light field, then adds the foot it
// stands on. The default 0.625 x 0.875 units is 20 x 28 pixels: 3 rows of foot and 25 of cone.
Image PaintTrafficCone(uint32_t seed, const TrafficConeStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y, top = body.y + body.height,
                middle = body.center().x;
    const float footHeight = 3;
    const float baseHalf = body.width * 0.38f, tipHalf = std::max(1.5f, body.width * 0.1f);

    Mask foot = canvas.NewMask();
    FillRoundedRect(foot, {left, bottom, body.width, footHeight}, 1.0f);
    Mask cone = canvas.NewMask();
    // The last row narrows by a pixel on each side to blunt the tip. The minimum of 1.5 for
    // tipHalf keeps that top edge at least a pixel wide.
    const Vec2 outline[] = {{middle - baseHalf, bottom + footHeight},
                            {middle + baseHalf, bottom + footHeight},
                            {middle + tipHalf, top - 1},
                            {middle + tipHalf - 1, top},
                            {middle - tipHalf + 1, top},
                            {middle - tipHalf, top - 1}};
    FillPolygon(cone, outline);

    // White bands a third and two thirds of the way up, narrowing with the cone.
    Mask bands = canvas.NewMask();
    const float coneHeight = top - bottom - footHeight;
    // The added pixel keeps a band visible on a very small cone. By default the lower band starts
    // at floor(3 + 7.5) = 10 rows up and is floor(3.75) + 1 = 4 rows tall.
    for (auto [from, to] : {std::pair{0.30f, 0.45f}, {0.62f, 0.74f}})
        FillRect(bands, {left, std::floor(bottom + footHeight + coneHeight * from), body.width,
                         std::floor(coneHeight * (to - from)) + 1});
    // The bands are filled across the whole width, so they must be cut to the cone before they are
    // taken out of the orange. After that each cone pixel belongs to exactly one of the two masks.
    bands.Intersect(cone);
    Mask orange = cone;
    orange.Subtract(bands);

    LightField light = canvas.NewLight();
    // Lit over the whole cone, so the round shading runs on unbroken from plastic to band. The
    // speckle and the glint are given the orange mask only.
    AddCylinderLight(light, cone, middle - baseHalf, middle + baseHalf, {2.0f, 0.0f});
    AddSpeckle(light, orange, random.NextU32(), {0.02f, 0.0f, 1.0f});
    AddGlint(light, orange, {middle - baseHalf * 0.45f, bottom + footHeight + 2},
             {middle - tipHalf * 0.3f, top - 3});
    canvas.PaintSurface(orange, light, PaletteFor(ItemTone::OrangePlastic));
    canvas.PaintSurface(bands, light, PaletteFor(ItemTone::WhitePlastic));

    LightField footLight = canvas.NewLight();
    AddBevel(footLight, foot);
    AddCastShadow(footLight, foot, cone, 1, 1);
    canvas.PaintSurface(foot, footLight, PaletteFor(Material::Rubber));
    return canvas.TakeOutlined();
}

}  // namespace qb
