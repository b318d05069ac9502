// Balloon generator; see balloon_art.h.
#include "content/art/balloon_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Shares of the body height: the rubber fills the top, the string the rest.
constexpr float kRubberShare = 0.62f;

struct BalloonShape {
    Mask rubber, knot, string;
};

BalloonShape ShapeOf(const ArtCanvas& canvas, uint32_t seed) {
    Random random(seed);
    const Rect b = canvas.Area();
    const float rubberHeight = std::floor(b.height * kRubberShare);
    const Vec2 center{b.center().x, b.y + b.height - rubberHeight * 0.5f};
    BalloonShape shape{canvas.NewMask(), canvas.NewMask(), canvas.NewMask()};
    // Egg-shaped: a little fuller at the top.
    FillEllipse(shape.rubber, center + Vec2{0, 1}, {b.width * 0.5f, rubberHeight * 0.5f - 1});
    FillEllipse(shape.rubber, center + Vec2{0, -rubberHeight * 0.18f},
                {b.width * 0.36f, rubberHeight * 0.34f});
    const float knotY = b.y + b.height - rubberHeight;
    const Vec2 knot[] = {
        {center.x - 2, knotY - 2}, {center.x + 2, knotY - 2}, {center.x, knotY + 1}};
    FillPolygon(shape.knot, knot);
    // The string curls gently down to the bottom of the picture.
    const float wave = random.Range(1.2f, 2.2f), phase = random.Range(0.0f, 6.28f);
    for (float y = b.y; y < knotY - 2; y += 0.25f) {
        const float x = center.x + std::sin((y - b.y) * 0.35f + phase) * wave;
        shape.string.Set(static_cast<int>(x), static_cast<int>(y), 1);
    }
    return shape;
}

}  // namespace

Vec2 BalloonBodyOffset(const BalloonStyle& style) {
    return {0, (1 - kRubberShare * 0.5f - 0.5f) * style.sizeUnits.y};
}

float BalloonRadius(const BalloonStyle& style) {
    return style.sizeUnits.x * 0.5f;
}

Image PaintBalloon(uint32_t seed, const BalloonStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    const BalloonShape shape = ShapeOf(canvas, seed);
    const Rect b = canvas.Area();
    const float rubberHeight = std::floor(b.height * kRubberShare);
    const Vec2 center{b.center().x, b.y + b.height - rubberHeight * 0.5f};

    canvas.Paint().Fill(shape.string, FromHex(0x8c8a84));
    // Neutral rubber: its base tone sits at luminance one half, so recolouring hits the target
    // colour there and keeps shade and shine around it.
    MaterialPalette rubber = MakePalette(FromHex(0x808080), {0.14f, 0.10f, 0.30f, 0.30f});
    rubber.highlight = Color{1, 1, 1, 1};
    LightField light = canvas.NewLight();
    AddSphereLight(light, shape.rubber, center, {b.width * 0.5f, rubberHeight * 0.5f},
                   {2.2f, 0.04f});
    canvas.PaintSurface(shape.rubber, light, rubber);
    LightField knotLight = canvas.NewLight();
    AddBevel(knotLight, shape.knot);
    canvas.PaintSurface(shape.knot, knotLight, rubber);
    return canvas.TakeOutlined();
}

Image PaintBalloonMask(uint32_t seed, const BalloonStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    BalloonShape shape = ShapeOf(canvas, seed);
    shape.rubber.Unite(shape.knot);
    // The outline of the rubber is recoloured too, so it darkens with the balloon's colour.
    canvas.Paint().Fill(shape.rubber.Dilated(1), Color{1, 0, 0, 1});
    return std::move(canvas.Picture());
}

Image RecolourMasked(const Image& picture, const Image& mask, Color color) {
    Image out = picture;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const Color c = picture.Get(x, y).ToColor();
            const float weight = mask.Get(x, y).ToColor().r * color.a;
            const float luminance = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
            const Color recoloured{Clamp01(color.r * luminance * 2),
                                   Clamp01(color.g * luminance * 2),
                                   Clamp01(color.b * luminance * 2), c.a};
            out.At(x, y) = Rgba8::From(Lerp(c, recoloured, weight));
        }
    }
    return out;
}

}  // namespace qb
