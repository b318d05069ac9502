// Noise: a pure function of seed and position, in range, and wrapping exactly at its period so
// tiles join.
#include <gtest/gtest.h>

#include <set>

#include "content/art/noise.h"

namespace qb {
namespace {

// Hash01 takes whole-number cells and gets a negative second coordinate here, so negative cells
// must hash repeatably too.
TEST(ArtNoise, SameSeedSameValuesOtherSeedOtherValues) {
    int differing = 0;
    for (int i = 0; i < 50; ++i) {
        Vec2 p{static_cast<float>(i) * 0.37f, static_cast<float>(i) * 0.11f};
        EXPECT_EQ(ValueNoise(7, p), ValueNoise(7, p));
        EXPECT_EQ(Fbm(7, p), Fbm(7, p));
        EXPECT_EQ(Hash01(7, i, -i), Hash01(7, i, -i));
        // Only Fbm is compared across seeds. At least 46 of the 50 points must differ, which
        // leaves room for a few chance matches.
        if (Fbm(7, p) != Fbm(8, p)) ++differing;
    }
    EXPECT_GT(differing, 45);
}

TEST(ArtNoise, StaysInUnitRange) {
    for (int y = -20; y < 20; ++y) {
        for (int x = -20; x < 20; ++x) {
            Vec2 p{static_cast<float>(x) * 0.3f, static_cast<float>(y) * 0.3f};
            float h = Hash01(3, x, y), v = ValueNoise(3, p), f = Fbm(3, p, {5, 0.6f});
            // The hash is half-open and must stay below 1, while the two smooth noises may reach 1
            // exactly.
            EXPECT_TRUE(h >= 0 && h < 1);
            EXPECT_TRUE(v >= 0 && v <= 1);
            EXPECT_TRUE(f >= 0 && f <= 1);
        }
    }
}

TEST(ArtNoise, PeriodicNoiseRepeatsExactly) {
    for (int i = 0; i < 40; ++i) {
        Vec2 p{static_cast<float>(i) * 0.23f - 3.0f, static_cast<float>(i) * 0.41f};
        EXPECT_NEAR(ValueNoise(5, p, 6, 4), ValueNoise(5, p + Vec2{6, 0}, 6, 4), 1e-5f);
        // With periods 6 and 4, the shift of -12 is two periods back and 4 is one forward, so
        // wrapping must also hold for negative and multiple steps.
        EXPECT_NEAR(ValueNoise(5, p, 6, 4), ValueNoise(5, p + Vec2{-12, 4}, 6, 4), 1e-5f);
        const FbmSettings wrap{4, 0.5f, 3, 2};
        EXPECT_NEAR(Fbm(5, p, wrap), Fbm(5, p + Vec2{3, 2}, wrap), 1e-5f);
    }
}

TEST(ArtNoise, BayerCellUsesSixteenDistinctThresholds) {
    std::set<float> seen;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            float t = BayerThreshold(x, y);
            EXPECT_TRUE(t > 0 && t < 1);
            // Both offsets are whole 4-pixel cells, and y - 8 is negative throughout.
            EXPECT_EQ(t, BayerThreshold(x + 4, y - 8));
            seen.insert(t);
        }
    }
    EXPECT_EQ(seen.size(), 16u);
}

}  // namespace
}  // namespace qb
