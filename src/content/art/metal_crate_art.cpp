// Metal crate generator; see metal_crate_art.h.
#include "content/art/metal_crate_art.h"

#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/crate_frame.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints the crate from its deepest layer up: recessed panel, cross, frame, rivets. Masks are made
// before the layer beneath them is lit, because the cross throws its shadow on the panel and the
// rivets throw theirs on the frame. The seed gives separate streaks to panel and frame, drawn in
// that order.
Image PaintMetalCrate(uint32_t seed, const MetalCrateStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const CrateFrame layout = LayOutCrateFrame(body, width, height);
    const float frame = layout.frame;
    const Rect panel = layout.panel;
    const MaterialPalette& metal = PaletteFor(Material::Metal);
    // The recessed panel is a darker steel than the frame and the cross, so both stand out.
    const MaterialPalette panelSteel = MakePalette(
        Lerp(metal.base, PaletteFor(Material::Iron).base, 0.45f), {0.09f, 0.08f, 0.20f, 0.26f});

    Mask panelMask = canvas.NewMask();
    FillRect(panelMask, panel);
    Mask cross = canvas.NewMask();
    const float crossWidth = std::max(2.0f, frame - 1.0f);
    FillThickLine(cross, panel.min(), panel.max(), crossWidth);
    FillThickLine(cross, {panel.x, panel.y + panel.height}, {panel.x + panel.width, panel.y},
                  crossWidth);
    // The thick lines reach past the panel's corners; clipping them here keeps the cross and its
    // bevel inside the panel.
    cross.Intersect(panelMask);

    LightField panelLight = canvas.NewLight();
    // The negative strength swaps lit and shaded edges, which makes the panel look sunk.
    AddBevel(panelLight, panelMask, 1, 1, -1);
    AddBrushedStreaks(panelLight, panelMask, random.NextU32());
    AddCastShadow(panelLight, panelMask, cross, 1, 1);
    canvas.PaintSurface(panelMask, panelLight, panelSteel);

    LightField crossLight = canvas.NewLight();
    AddBevel(crossLight, cross);
    canvas.PaintSurface(cross, crossLight, metal);

    const float left = body.x, bottom = body.y, right = body.x + body.width,
                top = body.y + body.height;
    Mask frameMask = canvas.NewMask();
    FillRect(frameMask, body);
    // Cutting the panel out leaves a hollow frame, so the bevel below also follows its inner edge.
    frameMask.Subtract(panelMask);

    // Rivets at the corners and halfway along each side, centred on the frame.
    const int inset = static_cast<int>(frame / 2) - 1;
    // A rivet's position is its lower left pixel, so the far side subtracts two more. For a body
    // from 0 to 32 and a frame of 5, inset is 1 and the columns are 1, 15 and 29.
    const int x0 = static_cast<int>(left) + inset, x1 = static_cast<int>(right) - inset - 2;
    const int y0 = static_cast<int>(bottom) + inset, y1 = static_cast<int>(top) - inset - 2;
    const int xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const std::vector<PixelPoint> rivets = {{x0, y0}, {xm, y0}, {x1, y0}, {x0, ym},
                                            {x1, ym}, {x0, y1}, {xm, y1}, {x1, y1}};
    // Needed only for the shadow; the rivets themselves are painted from the same points at the
    // end, since the frame would cover them.
    Mask rivetMask = StudMask(canvas.Width(), canvas.Height(), rivets);

    LightField frameLight = canvas.NewLight();
    AddBevel(frameLight, frameMask);
    AddBrushedStreaks(frameLight, frameMask, random.NextU32());
    AddCastShadow(frameLight, frameMask, rivetMask, 1, 1);
    // Shine along the top and left edges, where the light catches the frame.
    AddGlint(frameLight, frameMask, {left + 2.5f, top - 0.5f},
             {left + body.width * 0.45f, top - 0.5f});
    AddGlint(frameLight, frameMask, {left + 0.5f, top - 2.5f},
             {left + 0.5f, top - body.height * 0.35f});
    canvas.PaintSurface(frameMask, frameLight, metal);
    PaintStuds(canvas.Picture(), rivets, metal);
    return canvas.TakeOutlined();
}

}  // namespace qb
