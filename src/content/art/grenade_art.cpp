// The hand grenades; see grenade_art.h. Each is built from a body, a fuse head with its lever
// and a ring pin, so the three read as one family that differs in shape and colour.
#include "content/art/grenade_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Paints the three grenades and gives their sizes and the nail grenade's lamp position.
// PaintGrenade picks a painter, which takes its canvas size from GrenadeSize, sets aside this
// height at the top for the fuse head and fills the rest with a body. Body details are painted
// over the body, and the shared PaintFuseHead comes last. The lamp offset uses the same head
// height, so a change here moves the lamp as well.
constexpr float kHeadUnits = 0.16f;  // fuse head and lever on top of every body

// The fuse head: a short steel cap, the lever along the body's right side and a ring pin.
void PaintFuseHead(ArtCanvas& canvas, Rect body, float bodyTop) {
    const Rect area = canvas.Area();
    const float cx = area.x + area.width * 0.5f;
    // A body 20 wide gives a cap of 7; one 10 wide gives 3, raised to 4.
    const float capWidth = std::max(4.0f, std::floor(body.width * 0.36f));
    Mask cap = canvas.NewMask();
    // The cap starts a pixel below the body's top, so no gap shows, and ends 2 pixels below the
    // picture's top.
    FillRect(cap,
             {cx - capWidth * 0.5f, bodyTop - 1, capWidth, area.y + area.height - bodyTop - 1});
    LightField capLight = canvas.NewLight();
    AddCylinderLight(capLight, cap, cx - capWidth * 0.5f, cx + capWidth * 0.5f);
    canvas.PaintSurface(cap, capLight, PaletteFor(Material::Metal));

    Mask lever = canvas.NewMask();
    const float leverX = cx + capWidth * 0.5f;
    // The lever is two strokes sharing one elbow at the body's right edge, the second running down
    // its side to 45 percent of the height.
    FillThickLine(lever, {leverX, area.y + area.height - 3}, {body.x + body.width, bodyTop - 2}, 2);
    FillThickLine(lever, {body.x + body.width, bodyTop - 2},
                  {body.x + body.width, body.y + body.height * 0.45f}, 2);
    LightField leverLight = canvas.NewLight();
    AddBevel(leverLight, lever, 1, 1, 0.8f);
    canvas.PaintSurface(lever, leverLight, PaletteFor(Material::Iron));

    Mask ring = canvas.NewMask();
    // The centre is 2.5 pixels left of the cap and the radius 3, so the ring overlaps the cap and
    // looks attached.
    FillRing(ring, {cx - capWidth * 0.5f - 2.5f, area.y + area.height - 4}, 3.0f, 1.6f);
    LightField ringLight = canvas.NewLight();
    AddBevel(ringLight, ring, 1, 1, 1);
    canvas.PaintSurface(ring, ringLight, PaletteFor(ItemTone::Brass));
}

Image PaintFlashbang(uint32_t seed) {
    const Vec2 size = GrenadeSize(GrenadeKind::Flashbang);
    ArtCanvas canvas(UnitsToPixels(size.x), UnitsToPixels(size.y), kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const float headPixels = static_cast<float>(UnitsToPixels(kHeadUnits));
    // Leaves 1 pixel free on the left and 3 on the right, where the lever sticks out.
    const Rect body{area.x + 1, area.y, area.width - 4, area.height - headPixels};
    Mask can = canvas.NewMask();
    FillRoundedRect(can, body, 2);
    LightField light = canvas.NewLight();
    AddCylinderLight(light, can, body.x, body.x + body.width);
    AddBrushedStreaks(light, can, random.NextU32(), true);
    canvas.PaintSurface(can, light, MakePalette({0.78f, 0.8f, 0.8f, 1}));

    // The yellow band of a stun charge, and the dark vent slots that let the flash out.
    Mask band = canvas.NewMask();
    FillRect(band, {body.x, body.y + body.height * 0.62f, body.width, 4});
    // Trims the band to the can's outline, in case it reaches the rounded corners.
    band.Intersect(can);
    LightField bandLight = canvas.NewLight();
    AddCylinderLight(bandLight, band, body.x, body.x + body.width);
    canvas.PaintSurface(band, bandLight, PaletteFor(ItemTone::YellowPlastic));
    Mask slots = canvas.NewMask();
    // Three slots, 2 pixels wide and evenly spaced. On a body 16 wide the step is 4, so they start
    // at 3, 7 and 11.
    for (int i = 0; i < 3; ++i)
        FillRect(slots, {body.x + 2 + static_cast<float>(i) * (body.width - 4) / 3.0f + 1,
                         body.y + 3, 2, body.height * 0.45f});
    slots.Intersect(can.Eroded(1));
    LightField slotLight = canvas.NewLight();
    // The minus one turns the bevel round, so the slots look cut in where the nail heads, with
    // plus one, look raised.
    AddBevel(slotLight, slots, 1, 1, -1);
    canvas.PaintSurface(slots, slotLight, PaletteFor(ItemTone::BlackPlastic));
    // Must come last, since the lever lies over the body's edge and would be covered by it.
    PaintFuseHead(canvas, body, body.y + body.height);
    return canvas.TakeOutlined();
}

Image PaintNailGrenade(uint32_t seed) {
    const Vec2 size = GrenadeSize(GrenadeKind::Nail);
    ArtCanvas canvas(UnitsToPixels(size.x), UnitsToPixels(size.y), kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const float headPixels = static_cast<float>(UnitsToPixels(kHeadUnits));
    const Rect body{area.x + 1, area.y, area.width - 4, area.height - headPixels};
    const Vec2 center = body.center();
    const Vec2 radii{body.width * 0.5f, body.height * 0.5f};
    Mask ball = canvas.NewMask();
    FillEllipse(ball, center, radii);
    LightField light = canvas.NewLight();
    AddSphereLight(light, ball, center, radii);
    AddMottle(light, ball, random.NextU32());
    canvas.PaintSurface(ball, light, MakePalette({0.42f, 0.46f, 0.26f, 1}));

    // Nail heads in staggered rows: the load showing through the thin shell.
    Mask heads = canvas.NewMask();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows move right by half a step. Dividing by 3.5 leaves room for that: on a body
            // 19 wide the step is 4, even rows run from 2.5 to 14.5 and odd ones from 4.5 to 16.5,
            // as far from the right edge as the first is from the left.
            const Vec2 p{body.x + 2.5f +
                             (static_cast<float>(col) + 0.5f * (row % 2)) * (body.width - 5) / 3.5f,
                         body.y + 3 + static_cast<float>(row) * (body.height - 6) / 3.0f};
            FillRect(heads, {std::round(p.x), std::round(p.y), 2, 2});
        }
    // The grid fills the ball's bounding box, so heads near the corners fall outside the ellipse
    // and are cut away here.
    heads.Intersect(ball.Eroded(2));
    LightField headLight = canvas.NewLight();
    AddBevel(headLight, heads, 1, 1, 1);
    AddCastShadow(light, ball, heads);
    canvas.PaintSurface(heads, headLight, PaletteFor(Material::Metal));
    // One pixel lower than on the cans, because the ball curves away from its top and the cap must
    // sink in to meet it.
    PaintFuseHead(canvas, body, body.y + body.height - 1);
    return canvas.TakeOutlined();
}

Image PaintSmokeGrenade(uint32_t seed) {
    const Vec2 size = GrenadeSize(GrenadeKind::Smoke);
    ArtCanvas canvas(UnitsToPixels(size.x), UnitsToPixels(size.y), kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const float headPixels = static_cast<float>(UnitsToPixels(kHeadUnits));
    const Rect body{area.x + 1, area.y, area.width - 4, area.height - headPixels};
    Mask can = canvas.NewMask();
    FillRoundedRect(can, body, 1);
    LightField light = canvas.NewLight();
    AddCylinderLight(light, can, body.x, body.x + body.width);
    AddSpeckle(light, can, random.NextU32());
    canvas.PaintSurface(can, light, MakePalette({0.24f, 0.33f, 0.22f, 1}));

    Mask band = canvas.NewMask();
    FillRect(band, {body.x, body.y + body.height * 0.3f, body.width, 5});
    band.Intersect(can);
    LightField bandLight = canvas.NewLight();
    AddCylinderLight(bandLight, band, body.x, body.x + body.width);
    canvas.PaintSurface(band, bandLight, PaletteFor(ItemTone::WhitePlastic));

    // A crown of vent holes under the head, where the smoke pours out.
    Mask vents = canvas.NewMask();
    const float ventY = body.y + body.height - 5;
    // One-pixel holes with 2 pixels between them, stopping short of the right edge: a body 13 wide
    // gets them at 2, 5 and 8.
    for (float x = body.x + 2; x + 2 <= body.x + body.width - 1; x += 3)
        FillRect(vents, {x, ventY, 1, 2});
    vents.Intersect(can);
    LightField ventLight = canvas.NewLight();
    AddBevel(ventLight, vents, 1, 1, -1);
    canvas.PaintSurface(vents, ventLight, PaletteFor(ItemTone::BlackPlastic));
    PaintFuseHead(canvas, body, body.y + body.height);
    return canvas.TakeOutlined();
}

}  // namespace

Vec2 GrenadeSize(GrenadeKind kind) {
    switch (kind) {
        case GrenadeKind::Flashbang:
            return {0.34f, 0.62f};
        case GrenadeKind::Nail:
            return {0.44f, 0.56f};
        case GrenadeKind::Smoke:
            return {0.34f, 0.78f};
    }
    // Reached for a value outside the enum; it is the flashbang's size, matching the painter that
    // PaintGrenade falls back to.
    return {0.34f, 0.62f};
}

Vec2 NailGrenadeLampOffset() {
    const Vec2 size = GrenadeSize(GrenadeKind::Nail);
    // Measured down from the picture's top: 0.28 - 0.056 puts the lamp 0.224 units above the
    // centre, inside the fuse head, which begins at 0.12.
    return {-0.02f, size.y * 0.5f - kHeadUnits * 0.35f};
}

Image PaintGrenade(GrenadeKind kind, uint32_t seed) {
    switch (kind) {
        case GrenadeKind::Flashbang:
            return PaintFlashbang(seed);
        case GrenadeKind::Nail:
            return PaintNailGrenade(seed);
        case GrenadeKind::Smoke:
            return PaintSmokeGrenade(seed);
    }
    return PaintFlashbang(seed);
}

}  // namespace qb
