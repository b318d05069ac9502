// Barrel generator; see barrel_art.h.
#include "content/art/barrel_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Fraction of the full half-width a barrel has at its ends; 1 at the belly.
constexpr float kEndWidth = 0.84f;

}  // namespace

// Cuts the bulging silhouette into hoops and wood, which are lit and painted separately. The two
// masks never overlap, so neither paint pass covers the other. The seed affects only the wood
// grain.
Image PaintBarrel(uint32_t seed, const BarrelStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float centerX = body.center().x, halfWidth = body.width * 0.5f;
    const float bottom = body.y, top = body.y + body.height;
    // Half a sine wave over the height gives the bulge: 0.84 of the half-width at either end,
    // where the sine is 0, and the full half-width at the middle, where it is 1.
    auto halfWidthAt = [&](float y) {
        float t = Clamp01((y - bottom) / body.height);
        return halfWidth * (kEndWidth + (1 - kEndWidth) * std::sin(t * kPi));
    };

    // Silhouette traced down the right side and back up the left.
    std::vector<Vec2> outline;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        float y = top - body.height * static_cast<float>(i) / steps;
        outline.push_back({centerX + halfWidthAt(y), y});
    }
    for (int i = steps; i >= 0; --i) {
        float y = top - body.height * static_cast<float>(i) / steps;
        outline.push_back({centerX - halfWidthAt(y), y});
    }
    Mask barrel = canvas.NewMask();
    FillPolygon(barrel, outline);

    // Hoops: a rim at each end and two bands near them.
    const float hoopHeight = std::max(2.0f, std::floor(body.height / 12.0f));
    Mask hoops = canvas.NewMask();
    // The two upper positions subtract the hoop's own height, so those hoops end at 0.8 and 1.0 of
    // the body and mirror the lower pair. Each rectangle spans the full width until the
    // intersection trims it to the bulge.
    for (float at : {0.0f, 0.2f, 0.8f - hoopHeight / body.height, 1.0f - hoopHeight / body.height})
        FillRect(hoops, {body.x, std::floor(bottom + body.height * at), body.width, hoopHeight});
    hoops.Intersect(barrel);
    Mask wood = barrel;
    wood.Subtract(hoops);

    const RoundShading cylinder{2.0f, 0.0f};
    LightField woodLight = canvas.NewLight();
    AddCylinderLight(woodLight, wood, body.x, body.x + body.width, cylinder);
    AddWoodGrain(woodLight, wood, random.NextU32(), {{0, 1}, 3.0f, 0.6f, 0.35f, 1.0f, 0});
    AddCastShadow(woodLight, wood, hoops, 1, 1);
    // Seams between the staves follow the bulge.
    for (int y = static_cast<int>(bottom); y < static_cast<int>(top); ++y) {
        float half = halfWidthAt(static_cast<float>(y) + 0.5f);
        // Counting from 1 leaves out the barrel's own edges: 4 staves give seams at -0.5, 0 and
        // 0.5 of the half-width in that row. The wood test keeps seams off the hoops.
        for (int s = 1; s < style.staves; ++s) {
            float across = -1.0f + 2.0f * static_cast<float>(s) / static_cast<float>(style.staves);
            int x = static_cast<int>(std::floor(centerX + across * half));
            if (wood.Covers(x, y)) woodLight.Set(x, y, kOutlineLevel);
        }
    }
    canvas.PaintSurface(wood, woodLight, PaletteFor(Material::Wood));

    LightField hoopLight = canvas.NewLight();
    // The hoops use the same left and right limits as the wood, so both are shaded as one round
    // body.
    AddCylinderLight(hoopLight, hoops, body.x, body.x + body.width, {2.0f, 0.05f});
    AddBevel(hoopLight, hoops, 1, 1, 0.6f);
    canvas.PaintSurface(hoops, hoopLight, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

}  // namespace qb
