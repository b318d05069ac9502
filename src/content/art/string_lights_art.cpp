// String lights generator; see string_lights_art.h.
#include "content/art/string_lights_art.h"

#include <algorithm>
#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/painter.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

namespace {
constexpr int kStripHeight = kPixelsPerUnit / 2;
constexpr float kCordFromStripTop = 4;     // pixels
constexpr float kCurlCenterHeight = 2.5f;  // pixels above the hook's bottom
constexpr float kCurlInnerRadius = 1.2f;
}  // namespace

Image PaintStringLightStrip(uint32_t seed) {
    const int width = kPixelsPerUnit, height = kStripHeight;
    // Painted without padding so the wire meets the next repeat exactly.
    ArtCanvas canvas(width, height, 0);
    Random random(seed);
    const float middle = static_cast<float>(width) * 0.5f + static_cast<float>(random.Range(-1, 2));
    const MaterialPalette wire = MakePalette(FromHex(0x2f4a33), {0.08f, 0.08f, 0.16f, 0.18f});
    const float cordY = static_cast<float>(height) - kCordFromStripTop;

    Mask socket = canvas.NewMask();
    FillRect(socket, {middle - 2, cordY - 3, 4, 3});
    Mask bulb = canvas.NewMask();
    FillEllipse(bulb, {middle, cordY - 6.5f}, {2.5f, 3.5f});
    bulb.Subtract(socket);
    LightField socketLight = canvas.NewLight();
    AddBevel(socketLight, socket);
    canvas.PaintSurface(socket, socketLight, wire);
    // Dark smoky glass: the strand's glow is added on top and decides the colour, which only
    // reads as a colour over a dark base. The filament stays bright.
    MaterialPalette glass = MakePalette(FromHex(0x3a3a44), {0.08f, 0.10f, 0.30f, 0.20f});
    LightField bulbLight = canvas.NewLight();
    AddSphereLight(bulbLight, bulb, {middle, cordY - 6.5f}, {2.5f, 3.5f}, {1.6f, 0.1f});
    canvas.PaintSurface(bulb, bulbLight, glass);
    canvas.Paint().Blend(static_cast<int>(middle), static_cast<int>(cordY) - 6, FromHex(0xffd27a));
    canvas.Paint().Blend(static_cast<int>(middle), static_cast<int>(cordY) - 7, FromHex(0xffd27a));
    Image picture = canvas.TakeArea();
    AddOutline(picture);

    // The wire last, after the outline, so it stays one pixel thin and its ends stay open for
    // the next repeat. It is half see-through: the glow added to it then shows only faintly.
    Painter paint(picture);
    Color cord = wire.base;
    cord.a = 0.55f;
    for (int x = 0; x < width; ++x) paint.Blend(x, static_cast<int>(cordY), cord);
    return picture;
}

Image PaintStringLightHook(uint32_t seed) {
    const int size = UnitsToPixels(0.25f);
    ArtCanvas canvas(size, size, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const MaterialPalette& brass = PaletteFor(ItemTone::Brass);

    // A cup hook: the plate it is screwed in by at the top, the shank going down into a curl
    // that opens upwards, where the strand's wire rests (StringLightHookWireHeight()).
    const float plateBottom = body.y + body.height - 3;
    Mask plate = canvas.NewMask();
    FillRoundedRect(plate, {body.x, plateBottom, body.width, 3}, 1.0f);
    Mask hook = canvas.NewMask();
    const Vec2 c{body.center().x + static_cast<float>(random.Range(-1, 1)),
                 body.y + kCurlCenterHeight};
    FillArc(hook, c, 2.6f, kCurlInnerRadius, 160, 380);
    FillRect(hook, {c.x + 1.2f, c.y, 1.4f, plateBottom - c.y});
    hook.Subtract(plate);
    LightField light = canvas.NewLight();
    AddBevel(light, plate);
    AddBevel(light, hook);
    plate.Unite(hook);
    canvas.PaintSurface(plate, light, brass);
    return canvas.TakeOutlined();
}

Vec2 StringLightStrandEndOffset() {
    // The one-pixel wire lies on the curl's inner bottom edge.
    const float hookHeight = static_cast<float>(UnitsToPixels(0.25f));
    const float rest = kCurlCenterHeight - kCurlInnerRadius + 0.5f - hookHeight * 0.5f;
    const float wireAboveLine = static_cast<float>(kStripHeight) * 0.5f - kCordFromStripTop;
    return {0, (rest - wireAboveLine) / static_cast<float>(kPixelsPerUnit)};
}

Image PaintStringLightsPreview(uint32_t seed, Color glow, int bulbs) {
    // Lit as the glowing line material draws it: the glow added to every pixel of the strand.
    Image strip = PaintStringLightStrip(seed);
    for (Rgba8& p : strip.pixels) {
        if (p.a == 0) continue;
        const Color c = p.ToColor();
        p = Rgba8::From({Clamp01(c.r + glow.r * glow.a), Clamp01(c.g + glow.g * glow.a),
                         Clamp01(c.b + glow.b * glow.a), c.a});
    }
    const Image hook = PaintStringLightHook(seed);
    // Bulbs closer together than on a real strand, so the picture stays icon-sized: each
    // repeat is cut down to the span around its bulb.
    const int repeat = strip.width * 7 / 16, cut = (strip.width - repeat) / 2;
    const int strandWidth = repeat * bulbs, sag = repeat / 3;
    Image preview(strandWidth + hook.width * 2, strip.height + sag + hook.height / 2 + 2);
    Painter painter(preview);
    // The strand droops between the hooks: every column of it drops along a parabola.
    const int wireTop = preview.height - hook.height / 2 - 1;
    for (int x = 0; x < strandWidth; ++x) {
        const float t = (static_cast<float>(x) + 0.5f) / static_cast<float>(strandWidth);
        const int drop = RoundToInt(4.0f * static_cast<float>(sag) * t * (1 - t));
        const int bottom = wireTop - strip.height + 4 - drop;
        for (int y = 0; y < strip.height; ++y) {
            const Rgba8 p = strip.Get(cut + x % repeat, y);
            if (p.a != 0) painter.Blend(hook.width + x, bottom + y, p.ToColor());
        }
    }
    for (int left : {0, preview.width - hook.width})
        for (int y = 0; y < hook.height; ++y)
            for (int x = 0; x < hook.width; ++x)
                if (hook.Get(x, y).a != 0)
                    painter.Blend(left + x, preview.height - hook.height + y,
                                  hook.Get(x, y).ToColor());
    return preview;
}

}  // namespace qb
