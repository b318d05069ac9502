// Gift box generator; see gift_box_art.h.
#include "content/art/gift_box_art.h"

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

// Paints the box, the lid and the paper scrap from one GiftBoxStyle, whose wrapping picks a row of
// three colours. Each painter builds masks for its parts, adds light for them to a LightField,
// paints them on an ArtCanvas and ends with TakeOutlined. Box and lid share PaperLight, which
// returns the paper's light and fills the caller's dot mask in the same call. The seed reaches the
// pictures through Random, so the order of draws is part of the result.
struct Wrapping {
    uint32_t paper, ribbon, dots;
};
// Red paper with a gold ribbon, blue with white, green with red: the three gifts a player sees.
constexpr Wrapping kWrappings[kGiftWrappingCount] = {
    {0xd23a3a, 0xf2c24b, 0xf7d9a8}, {0x3a73c9, 0xf1f3f6, 0xbcd6f5}, {0x3c9a55, 0xd8363a, 0xcfe9b8}};

const Wrapping& WrappingOf(const GiftBoxStyle& style) {
    // In C++ the remainder keeps the sign of the dividend, so one modulo could index before the
    // table. With three wrappings, -1 gives -1, then 2, then 2, and 4 wraps to 1.
    return kWrappings[((style.wrapping % kGiftWrappingCount) + kGiftWrappingCount) %
                      kGiftWrappingCount];
}
MaterialPalette PaperOf(const GiftBoxStyle& style) {
    return MakePalette(FromHex(WrappingOf(style).paper));
}
MaterialPalette RibbonOf(const GiftBoxStyle& style) {
    return MakePalette(FromHex(WrappingOf(style).ribbon), {0.12f, 0.08f, 0.2f, 0.32f});
}

// Paper surface with a light polka-dot print.
LightField PaperLight(const ArtCanvas& canvas, const Mask& paper, Mask& dots, Random& random) {
    LightField light = canvas.NewLight();
    AddBevel(light, paper, 1, 1);
    // Columns lie 6 pixels apart, and odd ones sit 3 rows off the even ones. With shift 2, x = 4
    // is column 1 and has dots at y = 3, 9, 15, while x = 10 is column 2 with dots at y = 0, 6,
    // 12.
    const int step = 6, shift = random.Range(0, 3);
    for (int y = 0; y < paper.height; ++y)
        for (int x = 0; x < paper.width; ++x)
            if (paper.Covers(x, y) && (x + shift) % step == 0 &&
                (y + ((x + shift) / step % 2) * 3) % step == 0)
                dots.Set(x, y, 1);
    // Drops dots on the paper's rim, where the bevel and the ribbon's edge lie.
    dots.Intersect(paper.Eroded(1));
    return light;
}

}  // namespace

Vec2 GiftLidOffset(const GiftBoxStyle& style) {
    // The lid band comes down over the top of the box by a few pixels, as a lid does.
    constexpr float kOverlapPixels = 3;
    // Half of both heights puts the lid's bottom edge on the box's top edge, and the overlap then
    // lowers it. The default heights give 0.75 units less 3 pixels.
    return {0, (style.boxUnits.y + style.lidUnits.y) * 0.5f - kOverlapPixels / kPixelsPerUnit};
}

Image PaintGiftBox(uint32_t seed, const GiftBoxStyle& style) {
    const int width = UnitsToPixels(style.boxUnits.x), height = UnitsToPixels(style.boxUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    // Whole pixels, never under 4: a body 28 wide gives 5, one 20 wide gives 3 and is raised to 4.
    const float ribbonWidth = std::max(4.0f, std::floor(body.width * 0.18f));
    const float ribbonX = std::floor(body.center().x - ribbonWidth * 0.5f);

    Mask box = canvas.NewMask();
    FillRect(box, body);
    Mask ribbon = canvas.NewMask();
    FillRect(ribbon, {ribbonX, body.y, ribbonWidth, body.height});
    Mask paper = box;
    paper.Subtract(ribbon);

    Mask dots = canvas.NewMask();
    LightField light = PaperLight(canvas, paper, dots, random);
    // The shadow has to be in the light before PaintSurface uses it.
    AddCastShadow(light, paper, ribbon, 1, 1);
    canvas.PaintSurface(paper, light, PaperOf(style));
    canvas.Paint().Fill(dots, FromHex(WrappingOf(style).dots));

    LightField ribbonLight = canvas.NewLight();
    AddBevel(ribbonLight, ribbon, 1, 1);
    AddGlint(ribbonLight, ribbon, {ribbonX + 1.5f, body.y + 2},
             {ribbonX + 1.5f, body.y + body.height - 2});
    canvas.PaintSurface(ribbon, ribbonLight, RibbonOf(style));
    return canvas.TakeOutlined();
}

Image PaintGiftLid(uint32_t seed, const GiftBoxStyle& style) {
    const int width = UnitsToPixels(style.lidUnits.x), height = UnitsToPixels(style.lidUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float band = static_cast<float>(UnitsToPixels(style.lidBandUnits));
    // The bow gets what the band leaves, so lidBandUnits must stay below lidUnits.y.
    const float bowHeight = body.height - band;
    const float middle = body.center().x;
    // Measured from the box's width, not the lid's, with the share and minimum PaintGiftBox uses,
    // so the ribbon runs on from lid to box.
    const float ribbonWidth = std::max(4.0f, std::floor(UnitsToPixels(style.boxUnits.x) * 0.18f));
    const float ribbonX = std::floor(middle - ribbonWidth * 0.5f);

    Mask lid = canvas.NewMask();
    FillRoundedRect(lid, {body.x, body.y, body.width, band}, 1.0f);
    Mask ribbon = canvas.NewMask();
    FillRect(ribbon, {ribbonX, body.y, ribbonWidth, band});
    // The bow: two loops standing up and out from a knot, filling the space above the band.
    Mask bow = canvas.NewMask();
    const float loopTilt = random.Range(-1.0f, 1.0f);
    // For a bow 8 pixels high the radii are 3.36 and 2.88. The centres lie 3.19 from the middle,
    // so the loops just meet, and a full tilt of 1 lifts a loop's top to 7.88, still inside the
    // picture.
    const Vec2 loop{bowHeight * 0.42f, bowHeight * 0.36f};
    const Vec2 leftLoop{middle - loop.x * 0.95f, body.y + band + bowHeight * 0.5f + loopTilt};
    const Vec2 rightLoop{middle + loop.x * 0.95f, body.y + band + bowHeight * 0.5f - loopTilt};
    FillEllipse(bow, leftLoop, loop);
    FillEllipse(bow, rightLoop, loop);
    Mask holes = canvas.NewMask();
    FillEllipse(holes, leftLoop + Vec2{-0.5f, 0.5f}, loop * 0.45f);
    FillEllipse(holes, rightLoop + Vec2{0.5f, 0.5f}, loop * 0.45f);
    bow.Subtract(holes);
    // The knot comes after the holes are cut, so it stays solid. It reaches half a pixel below the
    // band's top, which the next subtraction trims off.
    FillCircle(bow, {middle, body.y + band + 2.5f}, 3.0f);
    bow.Subtract(lid);
    Mask paper = lid;
    paper.Subtract(ribbon);

    Mask dots = canvas.NewMask();
    LightField light = PaperLight(canvas, paper, dots, random);
    AddCastShadow(light, paper, ribbon, 1, 1);
    canvas.PaintSurface(paper, light, PaperOf(style));
    canvas.Paint().Fill(dots, FromHex(WrappingOf(style).dots));

    Mask satin = ribbon;
    // Ribbon and bow share no pixels, so each can be lit in its own way in one light field and
    // both painted as one satin surface.
    satin.Unite(bow);
    LightField ribbonLight = canvas.NewLight();
    AddBevel(ribbonLight, ribbon, 1, 1);
    AddDomeLight(ribbonLight, bow, 1.5f, {2.0f, 0.0f});
    canvas.PaintSurface(satin, ribbonLight, RibbonOf(style));
    return canvas.TakeOutlined();
}

Image PaintGiftPaperScrap(const GiftBoxStyle& style) {
    ArtCanvas canvas(4, 4, kOutlineMargin);
    Mask scrap = canvas.NewMask();
    // Fixed canvas coordinates and no seed: the style changes the scrap's colour, not its shape.
    const Vec2 outline[] = {{1, 1}, {5, 2}, {4, 5}, {1, 4}};
    FillPolygon(scrap, outline);
    LightField light = canvas.NewLight();
    AddBevel(light, scrap);
    canvas.PaintSurface(scrap, light, PaperOf(style));
    return canvas.TakeOutlined();
}

}  // namespace qb
