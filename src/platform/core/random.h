// The scene's seeded random source. Every random draw in the game goes through one of these so
// that the same seed gives the same world. The generator is our own (PCG32) and so are the
// range mappings, so results do not change with the standard library.
//  - Range(int a, int b): integer from [a, b); gives a when b is not above a.
//  - Range(float a, float b): real from [a, b], both ends included.
//  - ChanceRoll(): integer from 0 to 100, both included, for comparing with a percentage.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace qb {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    int Range(int a, int b);
    float Range(float a, float b);
    float Value() { return Range(0.0f, 1.0f); }  // [0, 1]
    int ChanceRoll() { return Range(0, 101); }
    Vec2 InsideUnitCircle();
    Vec2 OnUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

  private:
    uint64_t state_ = 0, increment_ = 0;
};

}  // namespace qb
