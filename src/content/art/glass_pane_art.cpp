// Glass pane generator; see glass_pane_art.h.
#include "content/art/glass_pane_art.h"

#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {
// Paints the framed pane and the shards it breaks into, both tinted with the same colour so the
// pieces match the sheet. The pane is two masks that share no pixels, glass inside and wood around
// it, each with its own light. A shard is a small polygon whose size and corner count follow from
// its index and whose corners come from the seed and index together.
constexpr uint32_t kPaneTint = 0xa9d8e6;  // window glass: a pale blue-green
constexpr int kFrame = 2;                 // frame width in pixels
}  // namespace

Image PaintGlassPane(uint32_t seed, const GlassPaneStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect body = canvas.Area();
    // A body of 16 x 24 leaves 12 x 20 of glass, so the pane must be more than 4 pixels each way.
    const Rect inner{body.x + kFrame, body.y + kFrame, body.width - 2 * kFrame,
                     body.height - 2 * kFrame};

    Mask glass = canvas.NewMask();
    FillRect(glass, inner);
    LightField light = canvas.NewLight();
    // Two streaks of reflected sky across the sheet, from lower left to upper right.
    const float streakAt = inner.x + inner.width * random.Range(0.15f, 0.3f);
    // On glass 20 wide the start lies at 3 to 6, so this streak ends by 15 and the thinner one
    // beside it by 17.
    AddGlint(light, glass, {streakAt, inner.y + inner.height * 0.45f},
             {streakAt + inner.width * 0.45f, inner.y + inner.height * 0.95f}, 2);
    AddGlint(light, glass, {streakAt + 5, inner.y + inner.height * 0.3f},
             {streakAt + 5 + inner.width * 0.3f, inner.y + inner.height * 0.62f}, 1);
    AddBevel(light, glass, 1, 1);
    canvas.PaintSurface(glass, light, TintedGlass(FromHex(kPaneTint)));

    Mask frame = canvas.NewMask();
    FillRect(frame, body);
    // Writing 0 clears the opening, so this must follow the fill of the whole body; otherwise the
    // wood would cover the glass.
    FillRect(frame, inner, 0);
    LightField frameLight = canvas.NewLight();
    AddBevel(frameLight, frame, 1, 1);
    AddSpeckle(frameLight, frame, random.NextU32(), {0.08f, 0.04f, 1.0f});
    canvas.PaintSurface(frame, frameLight, PaletteFor(Material::Wood));
    return canvas.TakeOutlined();
}

Image PaintGlassShard(uint32_t seed, int index) {
    // Gives each index of one seed its own random sequence; unsigned arithmetic wraps harmlessly
    // for large seeds.
    Random random(seed * 31u + static_cast<uint32_t>(index));
    // Index 0 to 3 gives 5 to 8 pixels, and 4 starts again at 5. A negative index would shrink the
    // shard below 5.
    const int size = 5 + index % 4;
    ArtCanvas canvas(size, size, kOutlineMargin);
    const Rect a = canvas.Area();
    // A sliver of three or four corners, never quite the same twice.
    std::vector<Vec2> corners = {
        {a.x + random.Range(0.0f, a.width * 0.3f), a.y},
        {a.x + a.width, a.y + random.Range(0.0f, a.height * 0.4f)},
        {a.x + random.Range(a.width * 0.5f, a.width), a.y + a.height},
    };
    // Odd indexes get a fourth corner on the left edge. It goes last because the corners run round
    // the outline: bottom, right, top, left.
    if (index % 2) corners.push_back({a.x, a.y + random.Range(a.height * 0.4f, a.height)});
    Mask shard = canvas.NewMask();
    FillPolygon(shard, corners);
    LightField light = canvas.NewLight();
    AddBevel(light, shard, 1, 1);
    AddGlint(light, shard, {a.x + 1.5f, a.y + 1.5f}, {a.x + a.width * 0.6f, a.y + a.height * 0.6f});
    canvas.PaintSurface(shard, light, TintedGlass(FromHex(kPaneTint)));
    return canvas.TakeOutlined();
}

}  // namespace qb
