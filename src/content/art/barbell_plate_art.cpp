// Barbell plate generator; see barbell_plate_art.h.
#include "content/art/barbell_plate_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/pixel_font.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {

// Paints the plate as nested rings around one centre, each cut as a mask, then lights and colours
// the iron, the steel lining and the bore in turn. The weight text gets no paint pass of its own:
// it is part of the iron and stands out only through the light levels written for it. The seed
// drives just the grain, so shape and lettering do not depend on it.
Image PaintBarbellPlate(uint32_t seed, const BarbellPlateStyle& style) {
    const int diameter = UnitsToPixels(style.diameterUnits);
    ArtCanvas canvas(diameter, diameter, kOutlineMargin);
    Random random(seed);
    const Vec2 center = canvas.Area().center();
    const float outer = static_cast<float>(diameter) * 0.5f;
    // At the default 32 pixels outer is 16, giving radii of 12.8, 3.52 and 2.08. On small plates
    // the minimums of 3 and 2 keep a steel ring between collar and hole.
    const float rimInner = outer * 0.80f, collar = std::max(3.0f, outer * 0.22f),
                hole = std::max(2.0f, outer * 0.13f);
    const MaterialPalette& iron = PaletteFor(Material::Iron);

    // The bore goes right through; seen side-on its far wall is in deep shade.
    Mask plate = canvas.NewMask();
    FillCircle(plate, center, outer);
    Mask bore = canvas.NewMask();
    FillCircle(bore, center, hole);
    Mask rim = canvas.NewMask();
    FillRing(rim, center, outer, rimInner);
    Mask field = canvas.NewMask();
    FillRing(field, center, rimInner, collar);
    Mask steel = canvas.NewMask();
    FillRing(steel, center, collar, hole);

    // Embossed weight above the hole, raised off the recessed field.
    Mask digits = canvas.NewMask();
    const int textWidth = PixelTextWidth(style.weight);
    FillPixelText(digits, style.weight,
                  {static_cast<int>(std::floor(center.x)) - textWidth / 2,
                   static_cast<int>(std::floor(center.y + collar)) + 1});
    digits.Intersect(field);

    LightField light = canvas.NewLight();
    AddSphereLight(light, rim, center, {outer, outer}, {1.4f, 0.0f});
    AddBevel(light, field, 1, 1, -1);
    AddSpeckle(light, plate, random.NextU32(), {0.05f, 0.03f, 1.0f});  // cast-iron grain
    AddCastShadow(light, field, digits, 1, 1);
    for (int y = 0; y < digits.height; ++y)
        for (int x = 0; x < digits.width; ++x)
            if (digits.Covers(x, y))
                light.Set(x, y, digits.Covers(x - 1, y) && digits.Covers(x, y + 1) ? 0.0f : 1.0f);
    Mask ironMask = plate;
    ironMask.Subtract(steel);
    ironMask.Subtract(bore);
    canvas.PaintSurface(ironMask, light, iron);

    LightField steelLight = canvas.NewLight();
    AddSphereLight(steelLight, steel, center, {collar, collar},
                   {-1.6f, 0.0f});  // the bore's inner wall
    canvas.PaintSurface(steel, steelLight, PaletteFor(Material::Metal));
    canvas.Paint().Fill(bore, PaletteFor(Material::Iron).outline);
    return canvas.TakeOutlined();
}

}  // namespace qb
