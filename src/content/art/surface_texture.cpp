// Procedural surface detail; see surface_texture.h.
#include "content/art/surface_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/noise.h"
#include "platform/core/random.h"

namespace qb {

// Adds procedural detail to a light field as signed level changes, touching only pixels the shape
// covers; colour comes later, when the caller paints the surface. Each pixel's change is worked
// out from its position and the seed, so equal inputs give equal texture. Wood grain turns pixels
// into distances along and across the fibres, brushed streaks stretch noise along one axis,
// speckle hashes single pixels and mottle samples broad noise. The last two can repeat over a wrap
// size.
void AddWoodGrain(LightField& light, const Mask& shape, uint32_t seed, const WoodGrain& grain) {
    Vec2 along = grain.along.Normalized();
    if (along.LengthSquared() == 0) along = {1, 0};
    Vec2 across{-along.y, along.x};
    // At least one pixel, which keeps the divisions by spacing below finite.
    float spacing = std::max(grain.spacing, 1.0f);

    struct Knot {
        Vec2 center;
        float radius;
    };
    std::vector<Knot> knots;
    // Knots sit inside the board's bounds, clear of its rim.
    int minX = shape.width, minY = shape.height, maxX = -1, maxY = -1;
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            if (shape.Covers(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    // Knots draw from their own seed, so adding some leaves the fibre noise unchanged.
    Random random(seed ^ 0x6B6E6F74u);
    // An empty shape leaves maxX at -1, so no knot is placed.
    for (int i = 0; i < grain.knots && maxX >= 0; ++i)
        knots.push_back(
            {{random.Range(static_cast<float>(minX) + 1.5f, static_cast<float>(maxX) - 0.5f),
              random.Range(static_cast<float>(minY) + 1.5f, static_cast<float>(maxY) - 0.5f)},
             random.Range(0.8f, 1.4f)});

    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (!shape.Covers(x, y)) continue;
            Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float u = Dot(p, along), v = Dot(p, across);
            // Fibres wander slowly along their length and faster across it.
            float wander =
                (Fbm(seed, {u * 0.05f, v * 0.12f}, {3}) - 0.5f) * 2.0f * grain.waviness * spacing;
            float offset = v + wander;
            bool onKnot = false;
            for (const Knot& knot : knots) {
                Vec2 d = p - knot.center;
                float dist = std::sqrt(d.x * d.x * 0.35f + d.y * d.y);  // knots are stretched
                if (dist < knot.radius) onKnot = true;
                // Shifts the offset by up to two radii, in opposite directions on the knot's two
                // sides, so nearby lines bend. The shift fades with distance: for radius 1 it is
                // about 0.74 pixels at distance 2.
                offset += knot.radius * 2.0f *
                          std::exp(-dist * dist / (knot.radius * knot.radius * 4.0f)) *
                          (Dot(d, across) >= 0 ? 1.0f : -1.0f);
            }
            if (onKnot) {
                light.Add(x, y, -grain.depth * 1.5f);
                // Skips the line test so a knot pixel is not darkened twice.
                continue;
            }
            float phase = offset / spacing;
            // The first 1/spacing of each period is line, about one pixel wide. With spacing 4,
            // offset 8.5 gives phase 2.125 and is on a line, while 9.5 gives 2.375 and is not.
            // Using floor keeps the fraction in range for negative offsets too.
            bool onLine = phase - std::floor(phase) < 1.0f / spacing;
            // Sampling by line number gives each line its own gaps.
            bool drawn = ValueNoise(seed ^ 0x9A1Fu, {u * 0.15f, std::floor(phase) * 7.0f}) <
                         grain.continuity;
            if (onLine && drawn) light.Add(x, y, -grain.depth);
        }
    }
}

void AddBrushedStreaks(LightField& light, const Mask& shape, uint32_t seed, bool vertical,
                       float depth) {
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (!shape.Covers(x, y)) continue;
            float along = static_cast<float>(vertical ? y : x),
                  row = static_cast<float>(vertical ? x : y);
            // Each row is its own 1D noise; only its peaks show, as thin bright streaks.
            float n = ValueNoise(seed, {along * 0.11f, row});
            if (n > 0.84f) light.Add(x, y, depth);
        }
    }
}

void AddSpeckle(LightField& light, const Mask& shape, uint32_t seed, const Speckle& speckle) {
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (!shape.Covers(x, y)) continue;
            int hx = speckle.wrapWidth > 0
                         ? ((x % speckle.wrapWidth) + speckle.wrapWidth) % speckle.wrapWidth
                         : x;
            int hy = speckle.wrapHeight > 0
                         ? ((y % speckle.wrapHeight) + speckle.wrapHeight) % speckle.wrapHeight
                         : y;
            // One hash decides both cases, so with the default densities 0.05 darkens, 0.98
            // lightens and 0.5 leaves the pixel alone.
            float h = Hash01(seed, hx, hy);
            if (h < speckle.darkDensity)
                light.Add(x, y, -speckle.depth);
            else if (h > 1.0f - speckle.lightDensity)
                light.Add(x, y, speckle.depth);
        }
    }
}

void AddMottle(LightField& light, const Mask& shape, uint32_t seed, const Mottle& mottle) {
    float cell = std::max(mottle.cellSize, 1.0f);
    // The wrap is converted from pixels to whole noise cells: 32 pixels at cell size 8 make 4. A
    // wrap of 30 would also round to 4, which is why it must be a multiple of the cell size. The
    // minimum of 1 stops a small wrap from rounding to 0, the value passed for no wrapping.
    FbmSettings fbm{2, 0.5f,
                    mottle.wrapWidth > 0
                        ? std::max(1, RoundToInt(static_cast<float>(mottle.wrapWidth) / cell))
                        : 0,
                    mottle.wrapHeight > 0
                        ? std::max(1, RoundToInt(static_cast<float>(mottle.wrapHeight) / cell))
                        : 0};
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (!shape.Covers(x, y)) continue;
            // Noise of 0.6 at depth 0.8 adds 0.12 levels; the clamp limits the change to 0.4
            // either way.
            Vec2 p{static_cast<float>(x) / cell, static_cast<float>(y) / cell};
            // fBm clusters around 0.5; stretch it so `depth` is the real span between patches.
            light.Add(x, y,
                      Clamp((Fbm(seed, p, fbm) - 0.5f) * 3.0f, -1.0f, 1.0f) * mottle.depth * 0.5f);
        }
    }
}

}  // namespace qb
