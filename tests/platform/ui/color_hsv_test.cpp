// Colour picker coordinates: HSV and RGB agree with each other and with known colours.
#include "platform/ui/color_hsv.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// Checks the conversions between RGB and HSV in both directions: against known pairs, over a grid
// of colours, and with input outside the normal ranges. Hue is in degrees, the other components
// run from 0 to 1, and colours are compared with a small tolerance for float rounding.
void ExpectColorNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}

TEST(ColorHsv, KnownColours) {
    struct Case {
        Color rgb;
        Hsv hsv;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, {0, 1, 1, 1}},
        {{1, 1, 0, 1}, {60, 1, 1, 1}},
        {{0, 1, 0, 1}, {120, 1, 1, 1}},
        {{0, 1, 1, 1}, {180, 1, 1, 1}},
        {{0, 0, 1, 1}, {240, 1, 1, 1}},
        {{1, 0, 1, 1}, {300, 1, 1, 1}},
        {{0.5f, 0.5f, 0.5f, 0.25f}, {0, 0, 0.5f, 0.25f}},  // grey: no hue, alpha kept
        {{0, 0, 0, 1}, {0, 0, 0, 1}},
        {{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        const Hsv hsv = ColorToHsv(c.rgb);
        // Hue runs to 360 rather than 1, so its tolerance is wider than that of the other
        // components.
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-3f);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
        EXPECT_EQ(hsv.a, c.hsv.a);
        ExpectColorNear(HsvToColor(c.hsv), c.rgb);
    }
}

TEST(ColorHsv, RoundTripOverTheWholeCube) {
    for (int r = 0; r <= 10; ++r)
        for (int g = 0; g <= 10; ++g)
            for (int b = 0; b <= 10; ++b) {
                // Steps of 0.1 give 11 x 11 x 11 = 1331 colours, including greys, whose hue is
                // arbitrary but has no effect at zero saturation.
                const Color c{r / 10.0f, g / 10.0f, b / 10.0f, 1};
                ExpectColorNear(HsvToColor(ColorToHsv(c)), c);
            }
}

TEST(ColorHsv, HueWrapsAndOutOfRangeInputIsTamed) {
    ExpectColorNear(HsvToColor({360, 1, 1, 1}), {1, 0, 0, 1});
    // Hue wraps by whole turns: -120 + 360 = 240, which is blue.
    ExpectColorNear(HsvToColor({-120, 1, 1, 1}), {0, 0, 1, 1});
    ExpectColorNear(HsvToColor({std::numeric_limits<float>::quiet_NaN(), 1, 1, 1}), {1, 0, 0, 1});
    // Saturation 2 and value 5 are both limited to 1, giving pure green.
    ExpectColorNear(HsvToColor({120, 2, 5, 1}), {0, 1, 0, 1});
    const Hsv bright = ColorToHsv({2, 0, 0, 1});  // tints above 1 count as full
    EXPECT_EQ(bright.v, 1.0f);
}

}  // namespace
}  // namespace qb
