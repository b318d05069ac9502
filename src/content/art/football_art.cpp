// Football generator; see football_art.h.
#include "content/art/football_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Colours a football by treating each pixel of a disc as a point on the front of a unit sphere and
// measuring how close it lies to twelve patch directions. Those directions are scaled to length
// one here, turned by two seeded angles and then compared by dot product. The resulting dark mask
// yields the seams and the white area, which are lit as one sphere. Input to this helper must have
// nonzero length, as the fixed corners do.
Vec3 Normalized(Vec3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return v * (1.0f / length);
}
float Dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Turns v about the x axis, then the y axis (radians).
Vec3 Turned(Vec3 v, float aboutX, float aboutY) {
    // The second turn works on the result of the first, so swapping them would give another
    // orientation.
    const Vec3 a{v.x, v.y * std::cos(aboutX) - v.z * std::sin(aboutX),
                 v.y * std::sin(aboutX) + v.z * std::cos(aboutX)};
    return {a.x * std::cos(aboutY) + a.z * std::sin(aboutY), a.y,
            -a.x * std::sin(aboutY) + a.z * std::cos(aboutY)};
}

}  // namespace

Image PaintFootball(uint32_t seed, const FootballStyle& style) {
    const int diameter = UnitsToPixels(style.diameterUnits);
    ArtCanvas canvas(diameter, diameter, kOutlineMargin);
    Random random(seed);
    const Vec2 center = canvas.Area().center();
    const float radius = static_cast<float>(diameter) * 0.5f;

    // The twelve patch centres are the corners of an icosahedron.
    constexpr float phi = 1.6180340f;
    const Vec3 corners[12] = {{0, 1, phi}, {0, -1, phi}, {0, 1, -phi}, {0, -1, -phi},
                              {1, phi, 0}, {-1, phi, 0}, {1, -phi, 0}, {-1, -phi, 0},
                              {phi, 0, 1}, {-phi, 0, 1}, {phi, 0, -1}, {-phi, 0, -1}};
    const float aboutX = random.Range(0.0f, kPi), aboutY = random.Range(0.0f, kPi);
    Vec3 patches[12];
    // Unit length matters: it makes the dot products below cosines of angles.
    for (int i = 0; i < 12; ++i) patches[i] = Turned(Normalized(corners[i]), aboutX, aboutY);

    Mask ball = canvas.NewMask();
    FillCircle(ball, center, radius);
    Mask dark = canvas.NewMask();
    Mask seams = canvas.NewMask();
    for (int y = 0; y < ball.height; ++y) {
        for (int x = 0; x < ball.width; ++x) {
            if (!ball.Covers(x, y)) continue;
            const float u = (static_cast<float>(x) + 0.5f - center.x) / radius;
            const float v = (static_cast<float>(y) + 0.5f - center.y) / radius;
            // The height follows from the sphere's equation: u = 0.6, v = 0 gives z = 0.8. The
            // clamp covers pixels at the rim where rounding takes the sum past 1.
            const Vec3 n{u, v, std::sqrt(std::max(0.0f, 1 - u * u - v * v))};
            float nearest = -1;
            // The largest cosine belongs to the closest patch centre.
            for (const Vec3& p : patches) nearest = std::max(nearest, Dot3(n, p));
            // A cosine of 0.94 is an angle of about 20 degrees. Neighbouring centres are about 63
            // degrees apart, so patches never touch.
            if (nearest > 0.94f) dark.Set(x, y, 1);
        }
    }
    // Growing the patches by one pixel and removing the patches themselves leaves a thin ring,
    // then cut to the ball.
    seams = dark.Dilated(1);
    seams.Subtract(dark);
    seams.Intersect(ball);
    Mask white = ball;
    white.Subtract(dark);

    LightField light = canvas.NewLight();
    AddSphereLight(light, ball, center, {radius, radius}, {2.0f, 0.02f});
    // A separate copy, so the seam darkening stays out of the light used for the dark patches.
    LightField whiteLight = light;
    // Stitching round each patch: a faint dark ring on the white leather.
    for (int y = 0; y < seams.height; ++y)
        for (int x = 0; x < seams.width; ++x)
            if (seams.Covers(x, y)) whiteLight.Add(x, y, -1);
    canvas.PaintSurface(white, whiteLight, PaletteFor(ItemTone::WhitePlastic));
    canvas.PaintSurface(dark, light, PaletteFor(ItemTone::BlackPlastic));
    return canvas.TakeOutlined();
}

}  // namespace qb
