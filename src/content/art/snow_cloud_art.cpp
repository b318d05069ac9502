// Snow cloud generator; see snow_cloud_art.h.
#include "content/art/snow_cloud_art.h"

#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/item_palettes.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {

// Builds the cloud as one mask, a rounded slab with five overlapping circles, so that a single
// dome light and palette cover it without seams between the puffs. Sizes are fractions of the
// area, mostly of its height, so the cloud scales with the style. The seed changes only the radii
// of two middle puffs, by up to a pixel each way.
Image PaintSnowCloud(uint32_t seed, const SnowCloudStyle& style) {
    const int width = UnitsToPixels(style.sizeUnits.x), height = UnitsToPixels(style.sizeUnits.y);
    ArtCanvas canvas(width, height, kOutlineMargin);
    Random random(seed);
    const Rect b = canvas.Area();

    // Puffs along the top over a flat-bottomed belly.
    Mask cloud = canvas.NewMask();
    FillRoundedRect(cloud, {b.x, b.y, b.width, b.height * 0.45f}, b.height * 0.22f);
    const float bigRadius = b.height * 0.36f;
    // Placing the centre one radius below the top makes the largest puff just touch the upper edge
    // of the area.
    FillCircle(cloud, {b.x + b.width * 0.56f, b.y + b.height - bigRadius}, bigRadius);
    FillCircle(cloud, {b.x + b.width * 0.30f, b.y + b.height * 0.46f},
               b.height * 0.28f + random.Range(-1.0f, 1.0f));
    FillCircle(cloud, {b.x + b.width * 0.80f, b.y + b.height * 0.40f},
               b.height * 0.24f + random.Range(-1.0f, 1.0f));
    // The centre is as far from the left edge as the radius is long, so the puff touches that edge
    // without crossing it.
    FillCircle(cloud, {b.x + b.height * 0.22f, b.y + b.height * 0.26f}, b.height * 0.22f);
    FillCircle(cloud, {b.x + b.width - b.height * 0.22f, b.y + b.height * 0.24f}, b.height * 0.21f);

    LightField light = canvas.NewLight();
    AddDomeLight(light, cloud, b.height * 0.3f, {2.0f, 0.0f});
    // The belly darkens with the snow it holds.
    for (int y = 0; y < cloud.height; ++y)
        for (int x = 0; x < cloud.width; ++x)
            if (cloud.Covers(x, y) && static_cast<float>(y) < b.y + b.height * 0.22f)
                light.Add(x, y, -0.7f);
    MaterialPalette snow = PaletteFor(ItemTone::Snow);
    snow.shadow = FromHex(0xbccbdc);
    snow.outline = FromHex(0x7f93ad);
    canvas.PaintSurface(cloud, light, snow, 0.3f);
    return canvas.TakeOutlined();
}

}  // namespace qb
