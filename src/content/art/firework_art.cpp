// The firework rocket; see firework_art.h.
#include "content/art/firework_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {
// Stacks the rocket from the bottom up inside one canvas: stick, striped tube, cap and tip, then
// the fuse. This share fixes where the tube starts, both for the painter and for the exhaust
// point, so one change moves both. The seed reaches only the stick's wood grain.
constexpr float kStickShare = 0.42f;  // of the height, below the tube
}

Vec2 FireworkNozzleOffset() {
    // Measured up from the bottom edge: -0.55 + 1.1 * 0.42 gives y = -0.088, slightly below the
    // centre.
    return {0, -kFireworkSize.y * 0.5f + kFireworkSize.y * kStickShare};
}

Image PaintFirework(uint32_t seed) {
    ArtCanvas canvas(UnitsToPixels(kFireworkSize.x), UnitsToPixels(kFireworkSize.y),
                     kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const float cx = area.x + area.width * 0.5f;
    // Rounded down to a whole pixel, so the painted edge can lie up to a pixel below the exact
    // exhaust point.
    const float tubeBottom = area.y + std::floor(area.height * kStickShare);
    const float capHeight = std::floor(area.width * 1.1f);
    const float tubeTop = area.y + area.height - capHeight;

    Mask stick = canvas.NewMask();
    // Runs two pixels up behind the tube, which is painted later and hides the end.
    FillRect(stick, {cx - 1, area.y, 2, tubeBottom - area.y + 2});
    LightField stickLight = canvas.NewLight();
    AddWoodGrain(stickLight, stick, random.NextU32());
    canvas.PaintSurface(stick, stickLight, PaletteFor(Material::Wood));

    // The tube in red and white stripes.
    Mask tube = canvas.NewMask();
    FillRect(tube, {area.x, tubeBottom, area.width, tubeTop - tubeBottom + 1});
    Mask stripes = canvas.NewMask();
    // Three red rows in every six, starting above two white ones; the intersection below trims a
    // stripe that would stick out at the top.
    for (float y = tubeBottom + 2; y < tubeTop; y += 6)
        FillRect(stripes, {area.x, y, area.width, 3});
    stripes.Intersect(tube);
    Mask paper = tube;
    // The white part is what the stripes leave over, so no pixel belongs to both.
    paper.Subtract(stripes);
    for (auto [shape, palette] : {std::pair{&paper, &PaletteFor(ItemTone::WhitePlastic)},
                                  std::pair{&stripes, &PaletteFor(ItemTone::RedPaint)}}) {
        LightField light = canvas.NewLight();
        // Both colours use the tube's full width as their edges, so the shading runs on unbroken
        // across the stripes.
        AddCylinderLight(light, *shape, area.x, area.x + area.width);
        canvas.PaintSurface(*shape, light, *palette);
    }

    // A pointed cap in blue, with a gold tip.
    Mask cap = canvas.NewMask();
    const std::vector<Vec2> cone = {{area.x - 0.5f, tubeTop},
                                    {area.x + area.width + 0.5f, tubeTop},
                                    {cx, area.y + area.height}};
    FillPolygon(cap, cone);
    LightField capLight = canvas.NewLight();
    AddCylinderLight(capLight, cap, area.x, area.x + area.width);
    canvas.PaintSurface(cap, capLight, PaletteFor(ItemTone::BluePlastic));
    Mask tip = canvas.NewMask();
    FillRect(tip, {cx - 1, area.y + area.height - 3, 2, 3});
    // Cuts the small rectangle to the cone, so the gold keeps the cap's point.
    tip.Intersect(cap);
    LightField tipLight = canvas.NewLight();
    AddBevel(tipLight, tip, 1, 0, 1);
    canvas.PaintSurface(tip, tipLight, PaletteFor(ItemTone::Gold));

    // The fuse, a short green twist under the tube.
    Mask fuse = canvas.NewMask();
    FillThickLine(fuse, {cx + 1.5f, tubeBottom}, {cx + 3.5f, tubeBottom - 4}, 1);
    // Nothing is added to this light, so the fuse has neither bevel nor texture.
    LightField fuseLight = canvas.NewLight();
    canvas.PaintSurface(fuse, fuseLight, PaletteFor(ItemTone::GreenPaint));
    return canvas.TakeOutlined();
}

}  // namespace qb
