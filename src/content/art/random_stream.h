// A seeded stream of random draws for the choices a generator makes once per picture (where the
// nails go, how many knots, the shape of a hill). SplitMix64: tiny, fast and the same sequence
// on every platform, so a seed always paints the same picture.
#pragma once

#include <cstdint>

namespace qb {

class RandomStream {
  public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}

    uint32_t NextU32() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
    // Uniform integer in [lo, hi], both ends included; lo when hi < lo.
    int RangeInt(int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(NextU32() % static_cast<uint32_t>(hi - lo + 1));
    }
    bool Chance(float probability) { return Next01() < probability; }

  private:
    uint64_t state_;
};

}  // namespace qb
