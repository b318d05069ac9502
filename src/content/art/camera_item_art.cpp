// Camera item pictures; see camera_item_art.h.
#include "content/art/camera_item_art.h"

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

// The monitor's layout in pixels from its picture's lower-left corner.
struct MonitorLayout {
    // The panel is the full face including its bezel, and the screen lies inside it.
    Rect panel, screen, neck, foot;
};

// Both the painting and CameraMonitorScreenRect take their layout from here, so the live picture
// lands on the painted glass.
MonitorLayout MonitorLayoutFor(Vec2 pixels) {
    MonitorLayout l;
    l.foot = {pixels.x * 0.25f, 0, pixels.x * 0.5f, 3};
    // The neck spans rows 2 to 8, overlapping the foot's top and the panel's bottom by one pixel
    // each, so no gap opens between them.
    l.neck = {pixels.x * 0.45f, 2, pixels.x * 0.1f, 6};
    l.panel = {0, 7, pixels.x, pixels.y - 7};
    // A two pixel bezel remains on each side: a 48 by 40 picture gives a panel of 48 by 33 at (0,
    // 7) and a screen of 44 by 29 at (2, 9).
    l.screen = {2, l.panel.y + 2, pixels.x - 4, l.panel.height - 4};
    return l;
}

const MaterialPalette& Charcoal() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const MaterialPalette palette =
        MakePalette(FromHex(0x3a3f47), {0.10f, 0.05f, 0.12f, 0.30f});
    return palette;
}

}  // namespace

Image PaintCameraItem(uint32_t seed, const CameraItemStyle& style) {
    const int width = UnitsToPixels(style.bodyUnits.x), height = UnitsToPixels(style.bodyUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    // Shapes below are placed as fractions of the body size from this corner, which carries them
    // past the outline margin.
    const Vec2 o = canvas.Area().min();
    const float w = static_cast<float>(width), h = static_cast<float>(height);

    // Body and the grip on top.
    Mask body = canvas.NewMask();
    FillRoundedRect(body, {o.x, o.y, w * 0.72f, h * 0.72f}, 2.5f);
    Mask grip = canvas.NewMask();
    // The grip starts at 0.70 of the height and the body ends at 0.72, so the body, painted later,
    // covers the joint.
    FillRoundedRect(grip, {o.x + w * 0.12f, o.y + h * 0.70f, w * 0.45f, h * 0.22f}, 1.5f);
    Mask gripHole = canvas.NewMask();
    FillRect(gripHole, {o.x + w * 0.18f, o.y + h * 0.74f, w * 0.33f, h * 0.1f});
    // The hole is cut before the bevel is added, so the light is worked out from the finished
    // ring.
    grip.Subtract(gripHole);
    LightField gripLight = canvas.NewLight();
    AddBevel(gripLight, grip);
    canvas.PaintSurface(grip, gripLight, PaletteFor(ItemTone::BlackPlastic));
    LightField light = canvas.NewLight();
    AddBevel(light, body, 1, 2);
    // This is the only draw from the generator here, so the seed changes the body's speckle and
    // nothing else.
    AddSpeckle(light, body, random.NextU32(), {0.03f, 0.01f, 1.0f});
    canvas.PaintSurface(body, light, Charcoal());

    // The lens barrel and its glass, looking right.
    Mask barrel = canvas.NewMask();
    // The barrel begins at 0.68 of the width, inside the body's edge at 0.72, and is painted over
    // it.
    FillRoundedRect(barrel, {o.x + w * 0.68f, o.y + h * 0.12f, w * 0.2f, h * 0.48f}, 1.5f);
    LightField barrelLight = canvas.NewLight();
    AddCylinderLight(barrelLight, barrel, o.x + w * 0.68f, o.x + w * 0.88f);
    canvas.PaintSurface(barrel, barrelLight, PaletteFor(ItemTone::BlackPlastic));
    Mask lens = canvas.NewMask();
    // The glass spans 0.84 to 1.00 of the width: it overlaps the barrel's end and just reaches the
    // picture's right edge.
    FillEllipse(lens, {o.x + w * 0.92f, o.y + h * 0.36f}, {w * 0.08f, h * 0.26f});
    LightField lensLight = canvas.NewLight();
    AddDomeLight(lensLight, lens, 3, {1.0f, 0.0f});
    canvas.PaintSurface(lens, lensLight, TintedGlass(Color::FromRGBA8(90, 140, 200)));

    // Recording light and a small screen of settings on the side.
    Painter paint = canvas.Paint();
    // These details go straight onto the picture, so they must follow the body's PaintSurface call
    // or it would cover them.
    const int lx = static_cast<int>(o.x + w * 0.58f), ly = static_cast<int>(o.y + h * 0.58f);
    paint.Blend(lx, ly, FromHex(0xe23b3b));
    paint.Blend(lx + 1, ly, FromHex(0xff7a6e));
    for (int x = static_cast<int>(o.x + 4); x < static_cast<int>(o.x + w * 0.4f); ++x)
        for (int y = static_cast<int>(o.y + 4); y < static_cast<int>(o.y + h * 0.32f); ++y)
            paint.Blend(x, y, FromHex(0x28323c));
    return canvas.TakeOutlined();
}

Rect CameraMonitorScreenRect(const CameraItemStyle& style) {
    // Sizes go through UnitsToPixels as in PaintCameraMonitor, so both layouts share the same
    // rounding.
    const Vec2 body{static_cast<float>(UnitsToPixels(style.monitorUnits.x)),
                    static_cast<float>(UnitsToPixels(style.monitorUnits.y))};
    const Rect s = MonitorLayoutFor(body).screen;
    const float ppu = static_cast<float>(kPixelsPerUnit);
    // Moves the origin to the picture's centre before scaling: in a 48 by 40 picture the screen's
    // corner (2, 9) becomes (-22, -11) pixels.
    return {(s.x - body.x * 0.5f) / ppu, (s.y - body.y * 0.5f) / ppu, s.width / ppu,
            s.height / ppu};
}

Image PaintCameraMonitor(uint32_t seed, const CameraItemStyle& style) {
    const int width = UnitsToPixels(style.monitorUnits.x),
              height = UnitsToPixels(style.monitorUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Vec2 o = canvas.Area().min();
    MonitorLayout l = MonitorLayoutFor({static_cast<float>(width), static_cast<float>(height)});
    // The layout knows nothing of the canvas margin, so every part is shifted by it before
    // filling.
    for (Rect* r : {&l.panel, &l.screen, &l.neck, &l.foot}) {
        r->x += o.x;
        r->y += o.y;
    }
    Mask stand = canvas.NewMask();
    FillRect(stand, l.neck);
    // Neck and foot share one mask, so they are lit as a single piece.
    FillRoundedRect(stand, l.foot, 1.0f);
    LightField standLight = canvas.NewLight();
    AddBevel(standLight, stand);
    canvas.PaintSurface(stand, standLight, Charcoal());

    Mask panel = canvas.NewMask();
    FillRoundedRect(panel, l.panel, 2.0f);
    Mask screen = canvas.NewMask();
    FillRect(screen, l.screen);
    // A copy is cut, because the whole panel is still needed for the bevel below.
    Mask bezel = panel;
    bezel.Subtract(screen);
    LightField bezelLight = canvas.NewLight();
    // The bevel follows the whole panel rather than the ring, so its shape comes from the outer
    // edge and not from the screen's opening.
    AddBevel(bezelLight, panel, 1, 1);
    AddSpeckle(bezelLight, bezel, random.NextU32(), {0.02f, 0.01f, 1.0f});
    canvas.PaintSurface(bezel, bezelLight,
                        MakePalette(FromHex(0xb9c0c8), {0.08f, 0.04f, 0.10f, 0.3f}));

    const MaterialPalette glass = MakePalette(FromHex(0x1c2530), {0.05f, 0.06f, 0.16f, 0.14f});
    LightField screenLight = canvas.NewLight();
    AddDomeLight(screenLight, screen, 5, {1.0f, 0.0f});
    canvas.PaintSurface(screen, screenLight, glass);
    return canvas.TakeOutlined();
}

}  // namespace qb
