// Fire extinguisher generator; see fire_extinguisher_art.h.
#include "content/art/fire_extinguisher_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {
namespace {
// Builds the picture from masks: each part is filled as a shape, given a light field and painted
// through a palette, and later parts cover earlier ones. The body area is split into a cylinder on
// the left and room for hose and nozzle on the right. The nozzle's height comes from the same
// function that callers use to place the spray, so picture and offset move together. Outlining
// comes last, once all parts are on the canvas.
constexpr float kCylinderShare = 0.6f;  // of the width, from the left edge
}  // namespace

Vec2 ExtinguisherNozzleOffset(const FireExtinguisherStyle& style) {
    // The height is an offset from the centre, so 0.34 means 84% of the way up; the default style
    // gives {0.3125, 0.34}.
    return {style.sizeUnits.x * 0.5f, style.sizeUnits.y * 0.34f};
}

Image PaintFireExtinguisher(uint32_t seed, const FireExtinguisherStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const float left = body.x, bottom = body.y;
    // Rounding down keeps the cylinder's edge and its shoulder on whole pixels.
    const float cylinderWidth = std::floor(body.width * kCylinderShare);
    const float right = left + cylinderWidth, middle = left + cylinderWidth * 0.5f;
    const float shoulder = std::floor(bottom + body.height * 0.78f);
    const float top = body.y + body.height;

    Mask tank = canvas.NewMask();
    FillRoundedRect(tank, {left, bottom, cylinderWidth, shoulder - bottom}, 3);
    LightField light = canvas.NewLight();
    AddCylinderLight(light, tank, left, right, {1.6f, 0.0f});
    AddGlint(light, tank, {left + 2.5f, bottom + 4}, {left + 2.5f, shoulder - 4});
    canvas.PaintSurface(tank, light, PaletteFor(ItemTone::RedPaint));

    Mask label = canvas.NewMask();
    FillRect(label, {left, bottom + std::floor(body.height * 0.3f), cylinderWidth, 6});
    // Clipping to the tank keeps the band inside its silhouette, and reusing the tank's light
    // carries the cylinder shading across the paper.
    label.Intersect(tank);
    canvas.PaintSurface(label, light, PaletteFor(Material::Paper));

    // Valve head, lever and gauge on top.
    Mask valve = canvas.NewMask();
    FillRect(valve, {middle - 2, shoulder, 4, top - shoulder - 2});
    // The lever overlaps the neck by one row, so both are bevelled as a single shape.
    FillRect(valve, {middle - 4, top - 3, 9, 2});  // the lever
    LightField valveLight = canvas.NewLight();
    AddBevel(valveLight, valve);
    canvas.PaintSurface(valve, valveLight, PaletteFor(ItemTone::BlackPlastic));
    Mask gauge = canvas.NewMask();
    FillCircle(gauge, {middle - 4, shoulder + 2.5f}, 2.2f);
    LightField gaugeLight = canvas.NewLight();
    AddBevel(gaugeLight, gauge);
    canvas.PaintSurface(gauge, gaugeLight, PaletteFor(Material::Metal));

    // The hose loops down the right side and up again to the nozzle.
    const float nozzleY = bottom + body.height * 0.5f +
                          ExtinguisherNozzleOffset(style).y * static_cast<float>(kPixelsPerUnit);
    const float hoseX = right + 2;
    Mask hose = canvas.NewMask();
    FillThickLine(hose, {middle + 2, top - 5}, {hoseX, top - 8}, 2);
    FillThickLine(hose, {hoseX, top - 8}, {hoseX, bottom + body.height * 0.25f}, 2);
    FillThickLine(hose, {hoseX, bottom + body.height * 0.25f},
                  {left + body.width - 4, nozzleY - 0.5f}, 2);
    // The light used here was bevelled from the valve's mask, so the hose gets no bevel of its
    // own.
    canvas.PaintSurface(hose, valveLight, PaletteFor(ItemTone::BlackPlastic));
    Mask nozzle = canvas.NewMask();
    FillRect(nozzle, {left + body.width - 5, nozzleY - 2, 5, 3});
    LightField nozzleLight = canvas.NewLight();
    AddBevel(nozzleLight, nozzle);
    canvas.PaintSurface(nozzle, nozzleLight, PaletteFor(ItemTone::BlackPlastic));
    (void)random;
    return canvas.TakeOutlined();
}

}  // namespace qb
