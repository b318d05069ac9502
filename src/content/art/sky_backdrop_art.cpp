// Sky backdrop generator; see sky_backdrop_art.h.
#include "content/art/sky_backdrop_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/color_tone.h"
#include "content/art/gradient.h"
#include "content/art/noise.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "platform/core/random.h"

namespace qb {
namespace {

// Paints the backdrop from back to front on one padded canvas: sky, high clouds, low clouds, far
// hills, then near hills with trees. It repeats sideways because clouds and trees are stamped
// again one style width apart, and hill columns wrap at that width. Random values are drawn once
// and shared by the copies, since a draw per copy would break the seam. The padding lets shapes
// and light run on past the kept area, so positions measured from that area need kPadding added or
// taken off.
constexpr int kPadding = 24;

// Cloud tones: white tops, a cool grey-blue underside.
MaterialPalette CloudPalette() {
    return {FromHex(0xaebfd8), FromHex(0xd3deef), FromHex(0xf2f6fb), FromHex(0xffffff),
            FromHex(0xffffff)};
}

// Puffs in a row over a flat base, repeated every `width` pixels across the whole canvas and one
// width beyond each side, so clouds cross the seam.
void AddCloud(Mask& clouds, Random& random, Vec2 base, float length, int width, float scale) {
    const int copies = clouds.width / width + 1;
    // The cloud is built on a mask of its own because the flat underside is cut by clearing
    // everything below base.y. On the shared mask that cut would erase lower clouds as well.
    Mask cloud(clouds.width, clouds.height);
    const int puffs = random.Range(4, 8);
    for (int i = 0; i < puffs; ++i) {
        // Puts each puff in the middle of its share of the length: five puffs give t = 0.1, 0.3,
        // 0.5, 0.7 and 0.9. The sine below is 1 at t = 0.5 and small at both ends.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(puffs);
        // Biggest puffs in the middle, so the cloud rises to a crown.
        float radius = scale * (5.0f + 9.0f * std::sin(t * kPi) * random.Range(0.7f, 1.1f));
        Vec2 center{base.x + (t - 0.5f) * length, base.y + radius * random.Range(0.25f, 0.6f)};
        for (int repeat = -1; repeat <= copies; ++repeat)
            FillCircle(cloud, center + Vec2{static_cast<float>(repeat * width), 0}, radius);
    }
    // Flat underside.
    FillRect(cloud, {0, 0, static_cast<float>(clouds.width), base.y}, 0);
    clouds.Unite(cloud);
}

// Heights of a hill range per canvas column, repeating every `width` columns.
std::vector<float> HillProfile(uint32_t seed, int columns, int width, float baseHeight,
                               float relief, int hillsPerWidth) {
    std::vector<float> heights(static_cast<size_t>(columns));
    const float cell = static_cast<float>(width) / static_cast<float>(hillsPerWidth);
    for (int x = 0; x < columns; ++x) {
        // C++ keeps the sign in %, so the width is added and the remainder taken again for columns
        // in the left padding. With width 512, column 0 gives -24, then 488, and continues the
        // hills from the far side.
        float tx = static_cast<float>(((x - kPadding) % width + width) % width);
        float n = Fbm(seed, {tx / cell, 0.5f}, {4, 0.45f, hillsPerWidth, 0});
        // A noise value of 0.5 lands on baseHeight, and 0.75 raises the hill by half of relief.
        heights[static_cast<size_t>(x)] = kPadding + baseHeight + (n - 0.5f) * 2.0f * relief;
    }
    return heights;
}

Mask BelowProfile(const std::vector<float>& heights, int width, int height) {
    Mask mask(width, height);
    // A pixel is filled when its centre lies below the profile: a height of 30.2 fills rows 0 to
    // 29. The profile needs an entry for each mask column.
    for (int x = 0; x < width; ++x)
        for (int y = 0;
             y < height && static_cast<float>(y) + 0.5f < heights[static_cast<size_t>(x)]; ++y)
            mask.Set(x, y, 1);
    return mask;
}

}  // namespace

Image PaintSkyBackdrop(uint32_t seed, const SkyBackdropStyle& style) {
    ArtCanvas canvas(style.width * std::max(1, style.repeats), style.height, kPadding);
    Random random(seed);
    const float w = static_cast<float>(style.width), h = static_cast<float>(style.height);

    // Sky: pale at the horizon, deep blue overhead, in dithered bands.
    const Gradient sky{{0.0f, FromHex(0xd6ecf6)},
                       {0.35f, FromHex(0xa3d1f2)},
                       {0.7f, FromHex(0x73b1ea)},
                       {1.0f, FromHex(0x4f90dc)}};
    Mask everything(canvas.Width(), canvas.Height(), 1);
    canvas.Paint().Fill(everything, [&](int x, int y) {
        float t = (static_cast<float>(y - kPadding) + 0.5f) / h;
        return sky.SampleBanded(t, 8, x, y, 0.35f);
    });

    // Clouds: a few big ones high up, smaller paler ones near the horizon.
    Mask clouds = canvas.NewMask();
    const int highClouds = random.Range(4, 7);
    for (int i = 0; i < highClouds; ++i) {
        // Each cloud gets its own share of the width, which spreads them out without even spacing.
        // With four clouds over 512 pixels, the second lands 140.8 to 230.4 pixels into the area.
        float x = kPadding + (static_cast<float>(i) + random.Range(0.1f, 0.8f)) * w /
                                 static_cast<float>(highClouds);
        AddCloud(clouds, random, {x, kPadding + h * random.Range(0.62f, 0.84f)},
                 random.Range(50.0f, 90.0f), style.width, random.Range(0.8f, 1.15f));
    }
    LightField cloudLight = canvas.NewLight();
    AddDomeLight(cloudLight, clouds, 7.0f, {2.6f, 0.0f});
    // Darkens covered pixels with open sky two rows below them, which shades a thin band along the
    // undersides.
    for (int y = 0; y < clouds.height; ++y)
        for (int x = 0; x < clouds.width; ++x)
            if (clouds.Covers(x, y) && !clouds.Covers(x, y - 2)) cloudLight.Add(x, y, -1);
    canvas.PaintSurface(clouds, cloudLight, CloudPalette(), 0.5f);

    Mask lowClouds = canvas.NewMask();
    const int low = random.Range(3, 6);
    for (int i = 0; i < low; ++i) {
        float x = kPadding +
                  (static_cast<float>(i) + random.Range(0.0f, 0.9f)) * w / static_cast<float>(low);
        AddCloud(lowClouds, random, {x, kPadding + h * random.Range(0.38f, 0.5f)},
                 random.Range(26.0f, 40.0f), style.width, random.Range(0.45f, 0.65f));
    }
    LightField lowLight = canvas.NewLight();
    AddDomeLight(lowLight, lowClouds, 4.0f, {2.2f, 0.0f});
    MaterialPalette hazy = CloudPalette();
    // Lowering the alpha of all the tones lets the sky show through, so these clouds look farther
    // off. Only this copy of the palette changes.
    for (Color* c : {&hazy.outline, &hazy.shadow, &hazy.base, &hazy.light, &hazy.highlight})
        c->a = 0.75f;
    canvas.PaintSurface(lowClouds, lowLight, hazy, 0.5f);

    // Far hills: hazy blue-green, almost the sky's colour; near hills greener, dotted with trees.
    const int columns = canvas.Width();
    std::vector<float> farHeights =
        HillProfile(random.NextU32(), columns, style.width, h * 0.40f, h * 0.10f, 5);
    Mask farHills = BelowProfile(farHeights, columns, canvas.Height());
    LightField farLight = canvas.NewLight();
    AddBevel(farLight, farHills, 1, 0);
    canvas.PaintSurface(farHills, farLight,
                        MakePalette(FromHex(0x9cc4cf), {0.05f, 0.04f, 0.08f, 0.10f}));

    std::vector<float> nearHeights =
        HillProfile(random.NextU32(), columns, style.width, h * 0.28f, h * 0.09f, 3);
    Mask nearHills = BelowProfile(nearHeights, columns, canvas.Height());
    Mask trees = canvas.NewMask();
    const int treeCount = random.Range(10, 17);
    for (int i = 0; i < treeCount; ++i) {
        float tx = random.Range(0.0f, w);
        float radius = random.Range(3.0f, 5.5f);
        for (int repeat = -1; repeat <= columns / style.width + 1; ++repeat) {
            float x = tx + kPadding + static_cast<float>(repeat * style.width);
            // Copies off the canvas still need a valid column to read a height from. Their
            // borrowed ground height does no harm, as a radius of at most 5.5 pixels cannot reach
            // across the 24 pixels of padding.
            int column = Clamp(static_cast<int>(x), 0, columns - 1);
            float ground = nearHeights[static_cast<size_t>(column)];
            FillCircle(trees, {x, ground + radius * 0.6f}, radius);
            FillRect(trees, {x - 0.5f, ground - 2, 1, radius}, 1);
        }
    }
    // Joined before the bevel, so trees and ridge are lit and painted as one outline. The separate
    // tree mask is still needed to darken and round the trees alone.
    nearHills.Unite(trees);
    LightField nearLight = canvas.NewLight();
    AddBevel(nearLight, nearHills, 1, 0);
    for (int y = 0; y < trees.height; ++y)
        for (int x = 0; x < trees.width; ++x)
            if (trees.Covers(x, y)) nearLight.Add(x, y, -1);
    AddDomeLight(nearLight, trees, 2.5f, {1.6f, 0.0f});
    // The near range deepens below its ridge, through a dithered band, so it reads closer.
    for (int x = 0; x < columns; ++x) {
        const float ridge = nearHeights[static_cast<size_t>(x)];
        // The cut lies 14 pixels below the ridge plus up to 10 more by the threshold: at 0.5 it is
        // 19. Tree pixels are skipped because they have already been darkened.
        for (int y = 0; static_cast<float>(y) < ridge; ++y)
            if (ridge - static_cast<float>(y) > 14.0f + 10.0f * BayerThreshold(x, y) &&
                !trees.Covers(x, y))
                nearLight.Add(x, y, -1);
    }
    canvas.PaintSurface(nearHills, nearLight,
                        MakePalette(FromHex(0x7fb685), {0.08f, 0.06f, 0.12f, 0.16f}));
    return canvas.TakeArea();
}

}  // namespace qb
