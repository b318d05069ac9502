// XorshiftRandom: a small seeded generator (xorshift64*) for effects that each keep their own
// stream, so one particle system's draws never shift another's. Same seed, same sequence.
#pragma once

#include <cstdint>

namespace qb {

class XorshiftRandom {
  public:
    explicit XorshiftRandom(uint64_t seed = 1) { Seed(seed); }
    // Seed 0 would stick at 0, so it is replaced by a fixed odd constant.
    void Seed(uint64_t seed) { state_ = seed ? seed : 0x9E3779B97F4A7C15ull; }
    uint32_t NextU32() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // [0, 1)
    float Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
    // [a, b) for a < b; a when b <= a.
    float Range(float a, float b) { return b > a ? a + (b - a) * Value() : a; }

  private:
    uint64_t state_ = 1;
};

}  // namespace qb
