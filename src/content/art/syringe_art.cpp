// Syringe generator; see syringe_art.h. The parts are laid out in whole pixels, from the
// thumb pad at the left to the needle point at the right, around one centre row.
#include "content/art/syringe_art.h"

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"

namespace qb {
namespace {

constexpr int kWidth = 32, kHeight = 15;
constexpr int kCentreRow = 7;  // the needle's row, from the bottom of the body

// Pixel spans along x, from the body's left edge.
constexpr int kPadEnd = 2, kRodEnd = 6, kFlangeEnd = 8, kBarrelEnd = 25, kHubEnd = 27;
constexpr int kBarrelHalf = 5;  // rows above and below the centre row
// The label sits near the plunger, so the liquid shows as a block in front of it and a row
// above and below.
constexpr int kLabelLeft = 12, kLabelSize = 7;

}  // namespace

Vec2 SyringeNeedleTip(const SyringeStyle&) {
    // The outline pixel in front of the needle is the point: the picture's right edge.
    return {(0.5f * static_cast<float>(kWidth) + kOutlineMargin) / kPixelsPerUnit, 0};
}

Image PaintSyringe(const SyringeStyle& style) {
    ArtCanvas canvas(kWidth, kHeight, kOutlineMargin);
    const Rect body = canvas.Area();
    const float x0 = body.x, y0 = body.y;
    const float mid = y0 + kCentreRow;  // bottom edge of the centre row
    auto span = [&](int from, int to, float bottom, float rows) {
        return Rect{x0 + static_cast<float>(from), bottom, static_cast<float>(to - from), rows};
    };
    const float barrelBottom = mid - kBarrelHalf, barrelRows = 2 * kBarrelHalf + 1;

    // Plunger: thumb pad, rod and the finger flange, in white plastic.
    Mask plunger = canvas.NewMask();
    FillRect(plunger, span(0, kPadEnd, y0 + 1, kHeight - 2));
    FillRect(plunger, span(kPadEnd, kRodEnd, mid - 1, 3));
    FillRect(plunger, span(kRodEnd, kFlangeEnd, y0, kHeight));
    LightField plungerLight = canvas.NewLight();
    AddBevel(plungerLight, plunger);
    canvas.PaintSurface(plunger, plungerLight, MakePalette(FromHex(0xe8ecf0)));

    // The liquid, from the rubber head of the plunger up to the hub.
    Mask liquid = canvas.NewMask();
    FillRect(liquid, span(kFlangeEnd + 3, kBarrelEnd - 1, barrelBottom + 1, barrelRows - 2));
    LightField liquidLight = canvas.NewLight();
    AddLyingCylinderLight(liquidLight, liquid, barrelBottom + 1, barrelBottom + barrelRows - 1);
    canvas.PaintSurface(liquid, liquidLight, MakePalette(style.liquid));

    Mask rubber = canvas.NewMask();
    FillRect(rubber, span(kFlangeEnd + 1, kFlangeEnd + 3, barrelBottom + 1, barrelRows - 2));
    LightField rubberLight = canvas.NewLight();
    AddLyingCylinderLight(rubberLight, rubber, barrelBottom + 1, barrelBottom + barrelRows - 1);
    canvas.PaintSurface(rubber, rubberLight, MakePalette(FromHex(0x2b2d33)));

    // The glass over it: a clear tube with a glint along its top.
    Mask glass = canvas.NewMask();
    FillRoundedRect(glass, span(kFlangeEnd, kBarrelEnd, barrelBottom, barrelRows), 1);
    LightField glassLight = canvas.NewLight();
    AddLyingCylinderLight(glassLight, glass, barrelBottom, barrelBottom + barrelRows);
    AddGlint(glassLight, glass, {x0 + kFlangeEnd + 2, barrelBottom + barrelRows - 2.5f},
             {x0 + kBarrelEnd - 3, barrelBottom + barrelRows - 2.5f});
    canvas.PaintSurface(glass, glassLight, PaletteFor(Material::Glass));

    // The label and its mark, painted flat so the mark stays crisp.
    Painter paint = canvas.Paint();
    const int labelX = static_cast<int>(x0) + kLabelLeft;
    const int labelY = static_cast<int>(mid) - kLabelSize / 2;
    const Color paper = FromHex(0xf6f1e4);
    for (int y = 0; y < kLabelSize; ++y)
        for (int x = 0; x < kLabelSize; ++x) paint.Blend(labelX + x, labelY + y, paper);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            if (column < static_cast<int>(style.mark[row].size()) && style.mark[row][column] == '#')
                paint.Blend(labelX + 1 + column, labelY + 5 - row, style.markColor);

    // Steel hub and needle.
    Mask steel = canvas.NewMask();
    FillRect(steel, span(kBarrelEnd, kHubEnd, mid - 1, 3));
    FillRect(steel, span(kHubEnd, kWidth, mid, 1));
    LightField steelLight = canvas.NewLight();
    AddBevel(steelLight, steel);
    canvas.PaintSurface(steel, steelLight, PaletteFor(Material::Metal));
    return canvas.TakeOutlined();
}

}  // namespace qb
