// Bowling ball generator; see bowling_ball_art.h.
#include "content/art/bowling_ball_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/noise.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

Image PaintBowlingBall(uint32_t seed, const BowlingBallStyle& style) {
    const int diameter = UnitsToPixels(style.diameterUnits);
    ArtCanvas canvas(diameter, diameter, kOutlineMargin);
    Random random(seed);
    const Vec2 center = canvas.Area().center();
    const float radius = static_cast<float>(diameter) * 0.5f;
    MaterialPalette resin = MakePalette(FromHex(0x4b3392), {0.10f, 0.09f, 0.26f, 0.24f});
    resin.highlight = Lerp(resin.highlight, Color::White(), 0.7f);

    Mask ball = canvas.NewMask();
    FillCircle(ball, center, radius);
    LightField light = canvas.NewLight();
    AddSphereLight(light, ball, center, {radius, radius}, {2.0f, 0.03f});
    // Swirled resin: bands of stretched noise a step lighter, like poured marble.
    const uint32_t swirlSeed = random.NextU32();
    const float stretch = random.Range(0.15f, 0.35f);
    for (int y = 0; y < ball.height; ++y) {
        for (int x = 0; x < ball.width; ++x) {
            if (!ball.Covers(x, y)) continue;
            const Vec2 p{static_cast<float>(x) * 0.22f, static_cast<float>(y) * stretch};
            const float n = Fbm(swirlSeed, p + Vec2{Fbm(swirlSeed + 1, p) * 3.0f, 0}, {3, 0.5f});
            if (n > 0.58f && light.Get(x, y) < 1.5f) light.Add(x, y, 1);
        }
    }

    // Finger holes: a triangle of dark pits up and to the right of the centre, each with a lit
    // lower-right inner wall.
    const float turn = random.Range(-20.0f, 20.0f) * kDegToRad;
    const Vec2 holes[] = {{0.28f, 0.30f}, {0.48f, 0.14f}, {0.40f, -0.16f}};
    for (Vec2 h : holes) {
        const Vec2 at = center + Rotate(h, turn * kRadToDeg) * radius;
        const int hx = static_cast<int>(std::floor(at.x)), hy = static_cast<int>(std::floor(at.y));
        // A round 3x3 pit: dark inside, its lower-right wall catching the light.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx * dy == 0) light.Set(hx + dx, hy + dy, kOutlineLevel);
        light.Set(hx + 1, hy - 1, 1);
    }
    canvas.PaintSurface(ball, light, resin);
    return canvas.TakeOutlined();
}

}  // namespace qb
