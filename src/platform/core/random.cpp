/*
 * Produces repeatable random numbers from a 64-bit state. NextU32 advances the state one step and
 * scrambles the old value into 32 bits; the ranges and shapes are built on it, so adding or
 * reordering draws changes what follows. An empty integer range draws nothing, while the disc and
 * sphere functions retry until a point fits and so use a varying number of draws.
 */
#include "platform/core/random.h"

#include <cmath>

namespace qb {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    increment_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift keeps the draw unbiased enough for game use and never divides.
    uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(r));
}

float Random::Range(float a, float b) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    float u = static_cast<float>(NextU32() >> 8) / 16777215.0f;
    return a + (b - a) * u;
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        // Braces evaluate left to right, so x always takes the first draw and y the second.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.LengthSquared() <= 1.0f) return p;
    }
}

Vec2 Random::OnUnitCircle() {
    float a = Range(0.0f, 2.0f * kPi);
    return {std::cos(a), std::sin(a)};
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        Vec3 p = InsideUnitSphere();
        float l = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (l > 1e-4f) return p * (1.0f / l);
    }
}

}  // namespace qb
