// Bucket generator; see bucket_art.h.
#include "content/art/bucket_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/stud_art.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Builds the bucket's picture and its collision outline from one four-cornered shape, so the two
// stay aligned. PailCorners works in pixels from the body's lower-left corner; BucketOutline
// recentres and scales the result to world units, while PaintBucket moves it into the canvas and
// fills it. Painting runs back to front: handle, pail, ears, then the outline.
constexpr float kPailShare = 0.74f;  // of the height
constexpr float kFootInset = 0.14f;  // of the width, on each side at the bottom

// The pail's corners in body pixels (origin at the body's lower-left).
std::vector<Vec2> PailCorners(float width, float height) {
    // Rounding down keeps the edges on whole pixels: a 24 by 28 body gives a pail top of 20 and an
    // inset of 3.
    const float pailTop = std::floor(height * kPailShare), inset = std::floor(width * kFootInset);
    // PaintBucket reads the pail's top from index 2, so this corner order matters.
    return {{inset, 0}, {width - inset, 0}, {width, pailTop}, {0, pailTop}};
}

}  // namespace

std::vector<Vec2> BucketOutline(const BucketStyle& style) {
    const float width = static_cast<float>(UnitsToPixels(style.sizeUnits.x));
    const float height = static_cast<float>(UnitsToPixels(style.sizeUnits.y));
    std::vector<Vec2> points = PailCorners(width, height);
    // The offset is half the whole picture, handle included, so in a 28 pixel picture the pail
    // runs from -14 to 6 before scaling.
    for (Vec2& p : points)
        p = Vec2{p.x - width * 0.5f, p.y - height * 0.5f} / static_cast<float>(kPixelsPerUnit);
    return points;
}

Image PaintBucket(uint32_t seed, const BucketStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    const MaterialPalette& zinc = PaletteFor(ItemTone::Galvanized);

    std::vector<Vec2> corners = PailCorners(body.width, body.height);
    for (Vec2& p : corners) p += body.min();
    const float pailTop = corners[2].y;
    Mask pail = canvas.NewMask();
    FillPolygon(pail, corners);

    // Handle: a wire arc from ear to ear, drawn first so the rim sits over its ends.
    Mask handle = canvas.NewMask();
    const Vec2 arcCenter{body.center().x, pailTop - 3};
    // At 24 pixels wide the radius is 10, so the wire peaks 7 pixels above the pail.
    const float arcRadius = body.width * 0.5f - 2;
    FillArc(handle, arcCenter, arcRadius + 0.6f, arcRadius - 0.6f, 0, 180);
    handle.Subtract(pail);
    LightField handleLight = canvas.NewLight();
    AddBevel(handleLight, handle, 1, 1);
    canvas.PaintSurface(handle, handleLight, PaletteFor(Material::Metal));

    Mask rim = canvas.NewMask();
    FillRect(rim, {body.x, pailTop - 2, body.width, 2});
    Mask ribs = canvas.NewMask();
    for (float at : {0.33f, 0.62f})
        FillRect(ribs, {body.x, body.y + std::floor((pailTop - body.y) * at), body.width, 1});
    // The ribs were filled across the full width; this trims them to the slanted sides.
    ribs.Intersect(pail);

    LightField light = canvas.NewLight();
    AddCylinderLight(light, pail, body.x, body.x + body.width, {2.0f, 0.0f});
    // Each texture takes the next number from the generator, so reordering these calls changes the
    // picture for a given seed.
    AddBrushedStreaks(light, pail, random.NextU32(), true, 0.5f);
    AddMottle(light, pail, random.NextU32(), {4.0f, 0.8f});  // the spangle of galvanising
    for (int y = 0; y < ribs.height; ++y)
        for (int x = 0; x < ribs.width; ++x)
            if (ribs.Covers(x, y)) {
                light.Add(x, y, -1);
                light.Add(x, y + 1, 1);
            }
    AddCastShadow(light, pail, rim, 1, 1);
    AddBevel(light, pail, 0, 1);  // the base turns away from the light
    // Of the rim's two rows only the upper has no rim above it, so only that one is brightened.
    for (int y = 0; y < rim.height; ++y)
        for (int x = 0; x < rim.width; ++x)
            if (rim.Covers(x, y)) light.Add(x, y, rim.Covers(x, y + 1) ? 0.0f : 1.0f);
    canvas.PaintSurface(pail, light, zinc);

    // Ears where the handle hooks in.
    const int earY = static_cast<int>(pailTop) - 4;
    const PixelPoint ears[] = {{static_cast<int>(body.x) + 1, earY},
                               {static_cast<int>(body.x + body.width) - 3, earY}};
    PaintStuds(canvas.Picture(), ears, PaletteFor(Material::Iron));
    return canvas.TakeOutlined();
}

}  // namespace qb
