// Deterministic noise for surface detail: a per-pixel hash, smooth value noise, fractal sums of
// it (fBm) and a 4x4 ordered-dither threshold. Everything is a pure function of the seed and the
// position, so a generator paints the same pixels on every run and on every machine.
// Value noise can wrap: with a period of n lattice cells, noise at x and x + n is identical,
// which is what seamless tiles need.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace qb {

uint32_t HashCell(uint32_t seed, int x, int y);
// Uniform in [0, 1).
float Hash01(uint32_t seed, int x, int y);

// Smooth noise in [0, 1] over a lattice of unit cells. A period of 0 means no wrapping.
float ValueNoise(uint32_t seed, Vec2 p, int periodX = 0, int periodY = 0);

struct FbmSettings {
    int octaves = 4;
    float gain = 0.5f;  // amplitude factor per octave; each octave doubles the frequency
    int periodX = 0;    // wrap period of the first octave in lattice cells, 0 = none
    int periodY = 0;
};
// Sum of value-noise octaves, normalised to [0, 1].
float Fbm(uint32_t seed, Vec2 p, const FbmSettings& settings = {});

// Ordered-dither threshold of a pixel, in (0, 1), repeating every 4 pixels.
float BayerThreshold(int x, int y);

}  // namespace qb
