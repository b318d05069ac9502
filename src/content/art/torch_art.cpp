// Torch generator; see torch_art.h.
#include "content/art/torch_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {
constexpr float kHeadShare = 0.28f;  // of the height, wrapped in cloth
}  // namespace

Vec2 TorchHeadOffset(const TorchStyle& style) {
    return {0, style.sizeUnits.y * 0.5f};
}

// Paints the handle, then the ring over it, then the head. The seed only feeds the wood grain; the
// shapes and the cloth bands depend on the style alone.
Image PaintTorch(uint32_t seed, const TorchStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float middle = body.center().x;
    // Rounded down so that the head starts on a whole pixel row. The default torch is 8 x 32
    // pixels, so the head starts 23 rows up and is 9 rows tall.
    const float headBottom = std::floor(body.y + body.height * (1 - kHeadShare));
    const float handleHalf = std::max(1.5f, std::floor(body.width * 0.25f));

    // The handle widens a little towards the head.
    Mask handle = canvas.NewMask();
    const Vec2 outline[] = {{middle - handleHalf, body.y},
                            {middle + handleHalf, body.y},
                            {middle + handleHalf + 1, headBottom},
                            {middle - handleHalf - 1, headBottom}};
    FillPolygon(handle, outline);
    LightField light = canvas.NewLight();
    // The light spans the wider upper end of the handle, 6 pixels by default against 4 at the
    // foot.
    AddCylinderLight(light, handle, middle - handleHalf - 1, middle + handleHalf + 1, {1.4f, 0.0f});
    AddWoodGrain(light, handle, random.NextU32());
    canvas.PaintSurface(handle, light, PaletteFor(Material::DarkWood));

    Mask ring = canvas.NewMask();
    // The ring is as wide as the handle's upper end and stops one row short of the cloth, leaving
    // a line of wood between them.
    FillRect(ring, {middle - handleHalf - 1, headBottom - 3, 2 * handleHalf + 2, 2});
    LightField ringLight = canvas.NewLight();
    AddCylinderLight(ringLight, ring, middle - handleHalf - 1, middle + handleHalf + 1);
    canvas.PaintSurface(ring, ringLight, PaletteFor(Material::Iron));

    // The cloth head: wound in bands, blackened with pitch.
    Mask head = canvas.NewMask();
    FillRoundedRect(head, {body.x, headBottom, body.width, body.y + body.height - headBottom}, 2);
    LightField headLight = canvas.NewLight();
    AddCylinderLight(headLight, head, body.x, body.x + body.width, {1.4f, 0.0f});
    // Darkens every third row by one level on top of the round shading. In the default 9 row head
    // these are rows 2 and 5, counted from 0 at its lower edge; the loop's limit keeps the topmost
    // row out.
    for (float y = headBottom + 2; y < body.y + body.height - 1; y += 3)
        for (float x = body.x; x < body.x + body.width; x += 1)
            headLight.Add(static_cast<int>(x), static_cast<int>(y), -1);
    canvas.PaintSurface(head, headLight, MakePalette(FromHex(0x4a3b2c)));
    return canvas.TakeOutlined();
}

}  // namespace qb
