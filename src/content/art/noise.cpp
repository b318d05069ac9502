// Hash-based value noise; see noise.h.
#include "content/art/noise.h"

namespace qb {
namespace {

// Turns a seed and a lattice cell into a repeatable pseudo-random number and builds smooth
// textures from such numbers. Fbm adds up octaves of ValueNoise, and ValueNoise blends the Hash01
// values of the four cell corners around the point. Corner indices are wrapped before they are
// hashed, so both ends of a period read the same hash and the pattern tiles without a seam. No
// state is kept between calls, so call order does not matter.
int Wrap(int v, int period) {
    if (period <= 0) return v;
    int m = v % period;
    return m < 0 ? m + period : m;
}

float SmoothStep01(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

uint32_t HashCell(uint32_t seed, int x, int y) {
    // Two rounds of a murmur-style finaliser over the mixed coordinates.
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

float Hash01(uint32_t seed, int x, int y) {
    // Dropping 8 bits leaves 24, which a float holds exactly. The largest result is
    // 16777215/16777216, so rounding can't reach 1.
    return static_cast<float>(HashCell(seed, x, y) >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise(uint32_t seed, Vec2 p, int periodX, int periodY) {
    // A plain int cast would round toward zero. With floor, -0.25 lies in cell -1 at fraction
    // 0.75, so the noise stays continuous across zero.
    float fx = std::floor(p.x), fy = std::floor(p.y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    float tx = SmoothStep01(p.x - fx), ty = SmoothStep01(p.y - fy);
    int xa = Wrap(x0, periodX), xb = Wrap(x0 + 1, periodX);
    int ya = Wrap(y0, periodY), yb = Wrap(y0 + 1, periodY);
    float bottom = Lerp(Hash01(seed, xa, ya), Hash01(seed, xb, ya), tx);
    float top = Lerp(Hash01(seed, xa, yb), Hash01(seed, xb, yb), tx);
    return Lerp(bottom, top, ty);
}

float Fbm(uint32_t seed, Vec2 p, const FbmSettings& settings) {
    float sum = 0, amplitude = 1, total = 0;
    int periodX = settings.periodX, periodY = settings.periodY;
    for (int octave = 0; octave < settings.octaves; ++octave) {
        // Each octave gets its own seed, otherwise all of them would share the same corner values
        // at the origin.
        sum += ValueNoise(seed + static_cast<uint32_t>(octave) * 1013u, p, periodX, periodY) *
               amplitude;
        total += amplitude;
        amplitude *= settings.gain;
        p *= 2.0f;
        // The period must double along with the point to keep the tile length: 4 cells in the
        // first octave become 8 half-sized ones in the second. A period of 0 stays 0.
        periodX *= 2;
        periodY *= 2;
    }
    return total > 0 ? sum / total : 0;
}

float BayerThreshold(int x, int y) {
    static constexpr int kBayer4[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step centres the 16 thresholds, from 0.03125 to 0.96875. Masking with 3 also
    // repeats correctly for negative coordinates.
    return (static_cast<float>(kBayer4[y & 3][x & 3]) + 0.5f) / 16.0f;
}

}  // namespace qb
