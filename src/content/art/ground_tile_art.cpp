// Ground tile generators; see ground_tile_art.h. Every texture and every placed detail here
// repeats at the tile size, and the picture is painted with a margin of its neighbours before
// being cut out, so edge-aware passes see the next repeat and the edges meet without a seam.
#include "content/art/ground_tile_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/color_tone.h"
#include "content/art/noise.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"
#include "platform/core/random.h"

namespace qb {
namespace {

constexpr int kPadding = 8;
// Rows of the grass tile, counted from its bottom.
constexpr float kTurfTop = 54;     // average height of the turf surface
constexpr float kTurfBottom = 43;  // average height of the turf's lower edge

int WrapTile(int v, int period) {
    return ((v % period) + period) % period;
}

// Soil over the whole canvas: mottled earth, grit, and pebbles that repeat with the tile.
void PaintSoil(ArtCanvas& canvas, uint32_t seed, const Mask& soil, const LightField& extraLight) {
    const int copiesAcross = canvas.Width() / kGroundTileWidth + 1;
    const int copiesDown = canvas.Height() / kGroundTileHeight + 1;
    Random random(seed ^ 0x50111u);
    const int w = kGroundTileWidth, h = kGroundTileHeight;
    LightField light = extraLight;
    AddMottle(light, soil, random.NextU32(), {8.0f, 1.3f, w, h});
    AddSpeckle(light, soil, random.NextU32(), {0.035f, 0.015f, 1.0f, w, h});

    Mask pebbles = canvas.NewMask();
    const int count = random.Range(4, 7);
    for (int i = 0; i < count; ++i) {
        Vec2 center{std::floor(random.Range(0.0f, static_cast<float>(w))),
                    std::floor(random.Range(0.0f, static_cast<float>(h)))};
        Vec2 radii{random.Range(2.2f, 3.8f), random.Range(1.6f, 2.6f)};
        for (int ox = -1; ox <= copiesAcross; ++ox)
            for (int oy = -1; oy <= copiesDown; ++oy)
                FillEllipse(pebbles,
                            center + Vec2{static_cast<float>(ox * w + kPadding),
                                          static_cast<float>(oy * h + kPadding)},
                            radii);
    }
    pebbles.Intersect(soil);
    AddCastShadow(light, soil, pebbles, 1, 1);
    canvas.PaintSurface(soil, light, PaletteFor(Material::Soil));

    LightField pebbleLight = canvas.NewLight();
    AddDomeLight(pebbleLight, pebbles, 2.0f, {1.8f, 0.0f});
    canvas.PaintSurface(pebbles, pebbleLight, PaletteFor(Material::Stone));
}

}  // namespace

Image PaintSoilTile(uint32_t seed, int across, int down) {
    ArtCanvas canvas(kGroundTileWidth * std::max(1, across), kGroundTileHeight * std::max(1, down),
                     kPadding);
    Mask soil(canvas.Width(), canvas.Height(), 1);
    PaintSoil(canvas, seed, soil, canvas.NewLight());
    return canvas.TakeArea();
}

Image PaintGrassTile(uint32_t seed, int across) {
    ArtCanvas canvas(kGroundTileWidth * std::max(1, across), kGroundTileHeight, kPadding);
    const int w = kGroundTileWidth;
    const uint32_t turfSeed = seed ^ 0x67A55u;
    const FbmSettings profile{3, 0.5f, 8, 0};

    // Column heights of the turf, in canvas rows, repeating every tile width.
    std::vector<int> turfTop(static_cast<size_t>(canvas.Width())), turfBottom(turfTop.size());
    for (int x = 0; x < canvas.Width(); ++x) {
        int tx = WrapTile(x - kPadding, w);
        float rise = (Fbm(turfSeed, {static_cast<float>(tx) / 8.0f, 0.5f}, profile) - 0.5f) * 5.0f;
        int top = static_cast<int>(std::lround(kTurfTop + rise));
        // Tufts: short pointed blades where a slower noise says the grass grows thick.
        float thick = ValueNoise(turfSeed + 7u, {static_cast<float>(tx) / 8.0f, 0.5f}, w / 8, 0);
        float blade = Hash01(turfSeed, tx, 1);
        if (blade < 0.2f + thick * 0.35f)
            top += 1 + static_cast<int>(Hash01(turfSeed, tx, 2) * (1.5f + 3.5f * thick));
        float drop =
            (Fbm(turfSeed + 3u, {static_cast<float>(tx) / 6.0f, 4.5f}, profile) - 0.5f) * 4.0f;
        int bottom = static_cast<int>(std::lround(kTurfBottom + drop));
        // Now and then a root of turf hangs a little lower.
        if (Hash01(turfSeed, tx, 3) > 0.86f) bottom -= 2;
        turfTop[static_cast<size_t>(x)] = top + kPadding;
        turfBottom[static_cast<size_t>(x)] = bottom + kPadding;
    }

    Mask turf = canvas.NewMask(), soil = canvas.NewMask();
    for (int x = 0; x < canvas.Width(); ++x) {
        for (int y = 0; y < canvas.Height(); ++y) {
            if (y < turfBottom[static_cast<size_t>(x)])
                soil.Set(x, y, 1);
            else if (y < turfTop[static_cast<size_t>(x)])
                turf.Set(x, y, 1);
        }
    }
    LightField soilLight = canvas.NewLight();
    // The turf overhangs the soil and shades a band under it.
    AddCastShadow(soilLight, soil, turf, 2, 1);
    PaintSoil(canvas, seed, soil, soilLight);

    LightField turfLight = canvas.NewLight();
    AddBevel(turfLight, turf, 1, 1);
    for (int x = 1; x + 1 < canvas.Width(); ++x) {
        const int tx = WrapTile(x - kPadding, w);
        const int top = turfTop[static_cast<size_t>(x)],
                  bottom = turfBottom[static_cast<size_t>(x)];
        // Blade tips that stand above both neighbours catch the sun.
        if (top > turfTop[static_cast<size_t>(x - 1)] &&
            top > turfTop[static_cast<size_t>(x + 1)]) {
            turfLight.Add(x, top - 1, 1);
            turfLight.Add(x, top - 2, 1);
        }
        // Shaded strands rising from the roots give the turf its vertical grain.
        if (Hash01(turfSeed, tx, 5) < 0.45f) {
            const int length = 2 + static_cast<int>(Hash01(turfSeed, tx, 6) * 5.0f);
            for (int y = bottom + 1; y <= bottom + length && y < top - 2; ++y)
                turfLight.Add(x, y, -1);
        }
        // Now and then a lit strand higher up.
        if (Hash01(turfSeed, tx, 7) < 0.2f)
            for (int y = top - 5; y < top - 2; ++y) turfLight.Add(x, y, 1);
    }
    canvas.PaintSurface(turf, turfLight, PaletteFor(Material::Grass));
    AddOutline(canvas.Picture());
    return canvas.TakeArea();
}

Image PaintConcreteTile(uint32_t seed, int across) {
    across = std::max(1, across);
    ArtCanvas canvas(kGroundTileWidth * across, kConcreteTileHeight, kPadding);
    Random random(seed);
    const int w = kGroundTileWidth, h = kConcreteTileHeight;
    // First row above the slab: the tile's top row, kept for the outline.
    const int top = kPadding + h - 1;
    Mask slab = canvas.NewMask();
    FillRect(slab, {0, 0, static_cast<float>(canvas.Width()), static_cast<float>(top)});

    LightField light = canvas.NewLight();
    AddMottle(light, slab, random.NextU32(), {8.0f, 1.2f, w, h});
    AddSpeckle(light, slab, random.NextU32(), {0.035f, 0.025f, 1.0f, w, h});
    for (int x = 0; x < canvas.Width(); ++x) {
        int tx = WrapTile(x - kPadding, w);
        // Lit top edge, then the shadowed chamfer just under it.
        light.Set(x, top - 1, 1);
        light.Set(x, top - 2, Hash01(seed, tx, 0) < 0.5f ? 1.0f : 0.0f);
        light.Set(x, top - 4, -1);
        // Expansion joint across the middle of the tile, away from where a floor starts: a dark
        // groove whose right wall faces the light.
        for (int y = 0; y < top - 1; ++y) {
            if (tx == w / 2)
                light.Set(x, y, kOutlineLevel);
            else if (tx == w / 2 + 1)
                light.Set(x, y, 1);
        }
    }
    // A few pits in the surface.
    const int pits = random.Range(2, 5);
    for (int i = 0; i < pits; ++i) {
        int px = random.Range(3, w - 3), py = random.Range(2, h - 6);
        for (int copy = -1; copy <= across; ++copy) {
            int x = px + kPadding + copy * w, y = py + kPadding;
            light.Set(x, y, kOutlineLevel);
            light.Set(x + 1, y, -1);
            light.Set(x, y - 1, 1);
        }
    }
    canvas.PaintSurface(slab, light, PaletteFor(Material::Concrete));
    AddOutline(canvas.Picture());
    return canvas.TakeArea();
}

}  // namespace qb
