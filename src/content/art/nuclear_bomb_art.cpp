// The nuclear bomb; see nuclear_bomb_art.h.
#include "content/art/nuclear_bomb_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Builds the bomb back to front on one canvas: the fin box first, then the casing over its edge,
// then seams, warning sign and rivets, with the outlined picture taken last. Each layer is a mask
// paired with a light field and painted through a palette. The layout is derived from the canvas
// area, so the parts scale with the size constant, while margins and seam widths stay fixed in
// pixels. The order matters because later layers cover earlier ones.
Image PaintNuclearBomb(uint32_t seed) {
    ArtCanvas canvas(UnitsToPixels(kNuclearBombSize.x), UnitsToPixels(kNuclearBombSize.y),
                     kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const float cy = area.y + area.height * 0.5f;
    const float finLength = std::floor(area.width * 0.2f);
    const float bodyHeight = std::floor(area.height * 0.86f);

    // Tail: a box of fins, the dark steel frame seen from the side.
    Mask fins = canvas.NewMask();
    // The box reaches 2 pixels past finLength and the casing starts 2 pixels before it, so they
    // overlap by 4 pixels and no gap can show at the joint.
    FillRect(fins, {area.x, area.y, finLength + 2, area.height});
    Mask finGap = canvas.NewMask();
    // The two openings leave a frame 2 pixels thick at the left, top and bottom, and a 4-pixel bar
    // in the middle, since one stops 2 pixels below cy and the other starts 2 above it.
    FillRect(finGap, {area.x + 2, area.y + 2, finLength - 3, area.height * 0.5f - 4});
    FillRect(finGap, {area.x + 2, cy + 2, finLength - 3, area.height * 0.5f - 4});
    fins.Subtract(finGap);
    LightField finLight = canvas.NewLight();
    AddBevel(finLight, fins, 1, 1, 1);
    canvas.PaintSurface(fins, finLight, PaletteFor(Material::Iron));

    // The casing: a long capsule that swells to a rounded nose.
    Mask body = canvas.NewMask();
    const float left = area.x + finLength - 2;
    const float right = area.x + area.width;
    // The straight part stops 0.4 body heights short of the nose, while the ellipse spans the last
    // full body height. Its centre thus lies inside the rectangle and the two shapes merge without
    // a notch.
    FillRoundedRect(body,
                    {left, cy - bodyHeight * 0.5f, right - left - bodyHeight * 0.4f, bodyHeight},
                    bodyHeight * 0.3f);
    FillEllipse(body, {right - bodyHeight * 0.5f, cy}, {bodyHeight * 0.5f, bodyHeight * 0.5f});
    LightField light = canvas.NewLight();
    AddLyingCylinderLight(light, body, cy - bodyHeight * 0.5f, cy + bodyHeight * 0.5f,
                          {.strength = 2.4f, .highlightSize = 0.05f});
    // This is the only draw from the generator, so two seeds differ in the mottling of the casing
    // and in nothing else.
    AddMottle(light, body, random.NextU32(), {.cellSize = 10, .depth = 0.6f});
    AddCastShadow(light, body, fins);
    canvas.PaintSurface(body, light, PaletteFor(ItemTone::YellowPlastic));

    // Seams: two dark rings round the casing.
    Mask seams = canvas.NewMask();
    for (float x : {left + (right - left) * 0.3f, left + (right - left) * 0.72f})
        FillRect(seams, {std::round(x), area.y, 1, area.height});
    // The ring rectangles run the full height of the area, but the casing fills only 86 percent of
    // it. Clipping to the eroded body also keeps the rings off its border pixels.
    seams.Intersect(body.Eroded(1));
    LightField seamLight = canvas.NewLight();
    canvas.PaintSurface(seams, seamLight, MakePalette({0.45f, 0.36f, 0.08f, 1}));

    // The warning sign: a black disc with three yellow blades left out and a yellow hub.
    const Vec2 sign{left + (right - left) * 0.51f, cy};
    const float radius = bodyHeight * 0.32f;
    Mask trefoil = canvas.NewMask();
    // Each blade sweeps 60 degrees: 30 to 90, 150 to 210 and 270 to 330. The equal gaps between
    // them let the yellow casing show through.
    for (float start : {30.0f, 150.0f, 270.0f})
        FillArc(trefoil, sign, radius, radius * 0.28f, start, start + 60);
    FillCircle(trefoil, sign, radius * 0.16f);
    LightField signLight = canvas.NewLight();
    canvas.PaintSurface(trefoil, signLight, PaletteFor(ItemTone::BlackPlastic));

    std::vector<PixelPoint> rivets;
    // Dividing by 3 spreads four rivets evenly with both ends included: the first sits 4 pixels
    // from the left end, the last 10 pixels from the right.
    for (int i = 0; i < 4; ++i)
        rivets.push_back(
            {static_cast<int>(left + 4 + static_cast<float>(i) * (right - left - 14) / 3),
             static_cast<int>(cy + bodyHeight * 0.5f - 4)});
    PaintStuds(canvas.Picture(), rivets, PaletteFor(Material::Metal));
    return canvas.TakeOutlined();
}

}  // namespace qb
