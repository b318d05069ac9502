// Security monitor generator; see security_monitor_art.h.
#include "content/art/security_monitor_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Layout in pixels of the body, from its lower-left corner.
struct MonitorLayout {
    // LayoutFor measures these from the body's corner; PaintSecurityMonitor then moves its own
    // copy into canvas coordinates.
    Rect casing, screen, stand;
};

// Serves both the painter and MonitorScreenRect, so the live picture lands on the painted glass. A
// 40 by 36 body gives a casing from y 4 to 36 and a screen at (4, 11) measuring 32 by 21. The body
// must be wider than 8 and higher than 15 pixels for the screen to have any area.
MonitorLayout LayoutFor(Vec2 bodyPixels) {
    const float standHeight = 5, bezel = 4, chin = 7;
    MonitorLayout layout;
    layout.stand = {bodyPixels.x * 0.3f, 0, bodyPixels.x * 0.4f, standHeight};
    // The casing starts one row below the stand's top, and the overlap leaves no gap between them.
    layout.casing = {0, standHeight - 1, bodyPixels.x, bodyPixels.y - standHeight + 1};
    layout.screen = {bezel, layout.casing.y + chin, bodyPixels.x - 2 * bezel,
                     layout.casing.height - chin - bezel};
    return layout;
}

}  // namespace

// Rounds the size to whole pixels first, as the painter does, then measures from the body's
// middle. For a 40 by 36 body the corner (4, 11) becomes (-16, -7) pixels before the division into
// units.
Rect MonitorScreenRect(const SecurityMonitorStyle& style) {
    const Vec2 body{static_cast<float>(UnitsToPixels(style.sizeUnits.x)),
                    static_cast<float>(UnitsToPixels(style.sizeUnits.y))};
    const Rect s = LayoutFor(body).screen;
    const float ppu = static_cast<float>(kPixelsPerUnit);
    return {(s.x - body.x * 0.5f) / ppu, (s.y - body.y * 0.5f) / ppu, s.width / ppu,
            s.height / ppu};
}

Image PaintSecurityMonitor(uint32_t seed, const SecurityMonitorStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Vec2 origin = canvas.Area().min();
    MonitorLayout layout = LayoutFor({static_cast<float>(width), static_cast<float>(height)});
    // The canvas has a margin around the body, so the rectangles must be shifted before any mask
    // is filled from them.
    for (Rect* r : {&layout.casing, &layout.screen, &layout.stand}) {
        r->x += origin.x;
        r->y += origin.y;
    }
    const MaterialPalette cream = MakePalette(FromHex(0xd8cfb4), {0.11f, 0.06f, 0.10f, 0.34f});

    Mask stand = canvas.NewMask();
    FillRect(stand, layout.stand);
    FillRoundedRect(stand, {layout.stand.x - 3, layout.stand.y, layout.stand.width + 6, 2}, 1.0f);
    LightField standLight = canvas.NewLight();
    AddBevel(standLight, stand);
    canvas.PaintSurface(stand, standLight, PaletteFor(ItemTone::BlackPlastic));

    Mask casing = canvas.NewMask();
    FillRoundedRect(casing, layout.casing, 3.0f);
    Mask screen = canvas.NewMask();
    FillRoundedRect(screen, layout.screen, 2.0f);
    Mask frame = casing;
    frame.Subtract(screen);
    LightField light = canvas.NewLight();
    // The bevel uses the full casing instead of the frame, whose screen opening would count as an
    // outer edge and be lit the wrong way round.
    AddBevel(light, casing, 1, 2);
    AddBevel(light, screen.Dilated(1), 1, 1, -1);  // the bezel slopes down into the screen
    // This is the only random draw, so the seed changes the casing's speckle and nothing else.
    AddSpeckle(light, frame, random.NextU32(), {0.03f, 0.01f, 1.0f});
    // Air vents along the top.
    for (int x = static_cast<int>(layout.casing.x) + 5;
         x < static_cast<int>(layout.casing.x + layout.casing.width) - 5; x += 2)
        light.Set(x, static_cast<int>(layout.casing.y + layout.casing.height) - 2, -1);
    canvas.PaintSurface(frame, light, cream);

    // The dark glass: a faint curve of light and scan lines.
    const MaterialPalette glass = MakePalette(FromHex(0x27353a), {0.05f, 0.06f, 0.16f, 0.14f});
    // The glass has its own light field, which keeps the casing's bevel and speckle out of it.
    LightField screenLight = canvas.NewLight();
    AddDomeLight(screenLight, screen, 4, {1.0f, 0.0f});
    for (int y = static_cast<int>(layout.screen.y);
         y < static_cast<int>(layout.screen.y + layout.screen.height); y += 2)
        for (int x = 0; x < screen.width; ++x) screenLight.Add(x, y, -0.5f);
    // The glint follows the scan lines because it lifts pixels to a fixed level; lines added
    // afterwards would darken it again.
    AddGlint(screenLight, screen, {layout.screen.x + 2, layout.screen.y + layout.screen.height - 3},
             {layout.screen.x + 6, layout.screen.y + layout.screen.height - 3});
    canvas.PaintSurface(screen, screenLight, glass);

    // Power light and knobs on the chin.
    const int chinY = static_cast<int>(layout.casing.y) + 3;
    Painter paint = canvas.Paint();
    paint.Blend(static_cast<int>(layout.casing.x) + 5, chinY, FromHex(0x5fe36a));
    paint.Blend(static_cast<int>(layout.casing.x) + 5, chinY + 1, FromHex(0x9ff5a4));
    for (int k = 0; k < 2; ++k) {
        // Each knob is a two by two square, starting 8 and 4 pixels from the right edge, with its
        // light pixel at the upper left and its shadow at the lower right to match the scene's
        // light.
        const int x = static_cast<int>(layout.casing.x + layout.casing.width) - 8 + k * 4;
        paint.Blend(x, chinY + 1, PaletteFor(ItemTone::BlackPlastic).light);
        paint.Blend(x + 1, chinY + 1, PaletteFor(ItemTone::BlackPlastic).base);
        paint.Blend(x, chinY, PaletteFor(ItemTone::BlackPlastic).base);
        paint.Blend(x + 1, chinY, PaletteFor(ItemTone::BlackPlastic).shadow);
    }
    return canvas.TakeOutlined();
}

}  // namespace qb
