// Ball generator; see ball_art.h.
#include "content/art/ball_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

Image PaintBall(uint32_t seed, const BallStyle& style) {
    const int diameter = UnitsToPixels(style.diameterUnits);
    ArtCanvas canvas(diameter, diameter, kOutlineMargin);
    Random random(seed);
    const Rect area = canvas.Area();
    const Vec2 center = area.center();
    const float radius = static_cast<float>(diameter) * 0.5f;

    Mask ball = canvas.NewMask();
    FillCircle(ball, center, radius);

    // The band is a great circle: pixels whose surface normal is near-perpendicular to a tilted
    // axis. The seed turns the axis, so every ball sits at its own angle.
    const float tilt = random.Range(-35.0f, 35.0f) * kDegToRad;
    const Vec3 axis{std::sin(tilt) * 0.9f, std::cos(tilt) * 0.9f, 0.43f};
    Mask band = canvas.NewMask();
    for (int y = 0; y < ball.height; ++y) {
        for (int x = 0; x < ball.width; ++x) {
            if (!ball.Covers(x, y)) continue;
            float u = (static_cast<float>(x) + 0.5f - center.x) / radius;
            float v = (static_cast<float>(y) + 0.5f - center.y) / radius;
            float w = std::sqrt(std::max(0.0f, 1 - u * u - v * v));
            if (std::fabs(u * axis.x + v * axis.y + w * axis.z) < 0.24f) band.Set(x, y, 1);
        }
    }
    Mask rest = ball;
    rest.Subtract(band);

    // Glossy rubber: the glint is nearly white whatever the ball's colour.
    MaterialPalette body = style.body, stripe = style.band;
    body.highlight = Lerp(body.highlight, Color::White(), 0.6f);
    stripe.highlight = Lerp(stripe.highlight, Color::White(), 0.6f);
    LightField light = canvas.NewLight();
    AddSphereLight(light, ball, center, {radius, radius}, {1.9f, 0.02f});
    canvas.PaintSurface(rest, light, body);
    canvas.PaintSurface(band, light, stripe);
    return canvas.TakeOutlined();
}

}  // namespace qb
