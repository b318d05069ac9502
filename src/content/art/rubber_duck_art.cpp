// Rubber duck generator; see rubber_duck_art.h.
#include "content/art/rubber_duck_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

Image PaintRubberDuck(uint32_t seed, const RubberDuckStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect b = canvas.Area();
    // Proportions on the body box: a wide low body, the head up and to the right.
    auto at = [&](float u, float v) { return Vec2{b.x + b.width * u, b.y + b.height * v}; };
    const float tailLift = random.Range(0.0f, 0.06f);

    Mask duck = canvas.NewMask();
    FillEllipse(duck, at(0.44f, 0.30f), {b.width * 0.42f, b.height * 0.30f});
    const Vec2 tail[] = {at(0.02f, 0.62f + tailLift), at(0.12f, 0.28f), at(0.36f, 0.36f)};
    FillPolygon(duck, tail);
    FillCircle(duck, at(0.66f, 0.68f), b.height * 0.30f);
    Mask beak = canvas.NewMask();
    const Vec2 beakOutline[] = {at(0.80f, 0.70f), at(1.0f, 0.60f), at(0.97f, 0.52f),
                                at(0.80f, 0.54f)};
    FillPolygon(beak, beakOutline);
    beak.Subtract(duck);

    const MaterialPalette& skin =
        PaletteFor(style.golden ? ItemTone::Gold : ItemTone::YellowPlastic);
    LightField light = canvas.NewLight();
    // Gold is lit harder than plastic: deeper shade, a broader shine.
    AddDomeLight(light, duck, b.height * 0.25f,
                 style.golden ? RoundShading{2.6f, 0.08f} : RoundShading{2.0f, 0.02f});
    // The wing: a moulded curve on the body's side, shaded beneath its edge.
    for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) / 7.0f;
        const Vec2 p = at(0.26f + 0.30f * t, 0.38f - 0.10f * std::sin(t * kPi) - 0.08f * t);
        light.Set(static_cast<int>(p.x), static_cast<int>(p.y), -1);
        light.Add(static_cast<int>(p.x), static_cast<int>(p.y) + 1, 1);
    }
    if (style.golden) {
        for (Vec2 glint : {at(0.30f, 0.42f), at(0.58f, 0.86f)}) {
            light.Set(static_cast<int>(glint.x), static_cast<int>(glint.y), 2);
            light.Set(static_cast<int>(glint.x) + 1, static_cast<int>(glint.y) + 1, 2);
        }
    }
    canvas.PaintSurface(duck, light, skin);

    LightField beakLight = canvas.NewLight();
    AddBevel(beakLight, beak);
    canvas.PaintSurface(beak, beakLight, PaletteFor(ItemTone::OrangePlastic));

    // The eye: two dark pixels with a white catch-light.
    const Vec2 eye = at(0.70f, 0.76f);
    const int ex = static_cast<int>(eye.x), ey = static_cast<int>(eye.y);
    Painter paint = canvas.Paint();
    const Color dark = PaletteFor(ItemTone::BlackPlastic).outline;
    paint.Blend(ex, ey, dark);
    paint.Blend(ex + 1, ey, dark);
    paint.Blend(ex, ey - 1, dark);
    paint.Blend(ex + 1, ey - 1, dark);
    paint.Blend(ex, ey, Color::White());
    return canvas.TakeOutlined();
}

}  // namespace qb
