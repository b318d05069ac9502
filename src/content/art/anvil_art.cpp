// Anvil generator; see anvil_art.h.
#include "content/art/anvil_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// The silhouette on a 48 x 32 grid, counter-clockwise from the base's left foot: base with a
// notch between its feet, waist, heel, face and the horn's point on the left.
constexpr Vec2 kSilhouette[] = {
    {10, 0},  {22, 0},  {23, 3},  {33, 3},  {34, 0},  {46, 0},  {46, 4}, {41, 7},
    {37, 10}, {36, 20}, {39, 23}, {48, 24}, {48, 32}, {14, 32}, {6, 31}, {0, 30},
    {5, 28},  {12, 25}, {17, 23}, {19, 20}, {19, 10}, {15, 7},  {10, 4},
};
constexpr Vec2 kGrid{48, 32};

std::vector<Vec2> SilhouetteIn(Rect area) {
    std::vector<Vec2> points;
    for (Vec2 p : kSilhouette)
        points.push_back(
            {area.x + p.x * area.width / kGrid.x, area.y + p.y * area.height / kGrid.y});
    return points;
}

}  // namespace

std::vector<Vec2> AnvilOutline(const AnvilStyle& style) {
    const Vec2 size = style.sizeUnits;
    std::vector<Vec2> points = SilhouetteIn({-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
    return points;
}

Image PaintAnvil(uint32_t seed, const AnvilStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();

    Mask anvil = canvas.NewMask();
    FillPolygon(anvil, SilhouetteIn(body));
    // The face: a hardened steel plate along the top, from the horn's root to the heel.
    const float faceTop = body.y + body.height,
                faceBottom = faceTop - std::floor(body.height * 0.1f);
    Mask face = canvas.NewMask();
    FillRect(face,
             {body.x + body.width * 0.29f, faceBottom, body.width * 0.71f, faceTop - faceBottom});
    face.Intersect(anvil);
    Mask iron = anvil;
    iron.Subtract(face);

    LightField light = canvas.NewLight();
    AddBevel(light, anvil, 1, 2);
    AddDomeLight(light, iron, 3.0f, {1.2f, 0.0f});
    AddMottle(light, iron, random.NextU32(), {5.0f, 0.9f});
    AddSpeckle(light, iron, random.NextU32(), {0.05f, 0.02f, 1.0f});
    AddCastShadow(light, iron, face, 1, 1);
    canvas.PaintSurface(iron, light, PaletteFor(Material::Iron));

    LightField faceLight = canvas.NewLight();
    AddBevel(faceLight, face, 1, 1);
    AddBrushedStreaks(faceLight, face, random.NextU32());
    AddGlint(faceLight, face, {body.x + body.width * 0.33f, faceTop - 0.5f},
             {body.x + body.width * 0.7f, faceTop - 0.5f});
    // The hardy hole near the heel: a square socket in the face.
    const int holeX = static_cast<int>(body.x + body.width * 0.86f);
    for (int y = static_cast<int>(faceBottom); y < static_cast<int>(faceTop); ++y) {
        faceLight.Set(holeX, y, kOutlineLevel);
        faceLight.Set(holeX + 1, y, kOutlineLevel);
    }
    canvas.PaintSurface(face, faceLight, PaletteFor(Material::Metal));
    return canvas.TakeOutlined();
}

}  // namespace qb
