// The colour wheel's geometry: which part a press lands on, and the hue, saturation and value a
// pointer gives, read back through the markers drawn for them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/color_wheel_math.h"

namespace qb {
namespace {

const ColorWheelShape kShape{.radius = 100, .ringThickness = 20};

TEST(ColorWheelMath, PressesLandOnTheRingTheSquareOrNothing) {
    const float half = kShape.SquareHalfSide();
    struct Case {
        Vec2 offset;
        ColorWheelPart part;
    };
    const Case cases[] = {
        {{0, 0}, ColorWheelPart::Square},
        {{half, -half}, ColorWheelPart::Square},  // the corner itself
        {{90, 0}, ColorWheelPart::Ring},
        {{0, -100}, ColorWheelPart::Ring},
        {{half + 1, 0}, ColorWheelPart::None},  // between square and ring
        {{101, 0}, ColorWheelPart::None},
        {{75, 75}, ColorWheelPart::None},  // outside the wheel at the bounding box corner
        {{std::numeric_limits<float>::quiet_NaN(), 0}, ColorWheelPart::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        EXPECT_EQ(ColorWheelPartAt(kShape, c.offset), c.part);
    }
    // The square stays clear of the ring at its corners.
    EXPECT_LT(Vec2(half, half).Length(), kShape.InnerRadius());
}

TEST(ColorWheelMath, HueGoesAnticlockwiseFromRedOnTheRight) {
    struct Case {
        Vec2 offset;
        float hue;
    };
    const Case cases[] = {
        {{50, 0}, 0},    {{0, -50}, 90},  // up on screen is y negative
        {{-50, 0}, 180}, {{0, 50}, 270},    {{50, 0.0001f}, 359.9999f},
        {{0, 0}, 0},     {{500, -500}, 45},  // far outside the ring still steers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        const float hue = ColorWheelHueAt(c.offset);
        EXPECT_NEAR(hue, c.hue, 1e-3f);
        EXPECT_GE(hue, 0.0f);
        EXPECT_LT(hue, 360.0f);
    }
    for (float hue : {0.0f, 33.0f, 180.0f, 300.0f})
        EXPECT_NEAR(ColorWheelHueAt(ColorWheelHueMarker(kShape, hue)), hue, 1e-3f);
}

TEST(ColorWheelMath, SquareGivesSaturationRightwardsAndValueUpwardsClamped) {
    const float half = kShape.SquareHalfSide();
    struct Case {
        Vec2 offset, sv;
    };
    const Case cases[] = {
        {{-half, half}, {0, 0}},  // bottom left: grey to black
        {{half, -half}, {1, 1}},  // top right: the pure hue
        {{0, 0}, {0.5f, 0.5f}},
        {{3 * half, 3 * half}, {1, 0}},  // a drag that slid out keeps to the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        const Vec2 sv = ColorWheelSaturationValueAt(kShape, c.offset);
        EXPECT_NEAR(sv.x, c.sv.x, 1e-5f);
        EXPECT_NEAR(sv.y, c.sv.y, 1e-5f);
    }
    const Hsv hsv{120, 0.25f, 0.8f, 1};
    const Vec2 back = ColorWheelSaturationValueAt(kShape, ColorWheelSquareMarker(kShape, hsv));
    EXPECT_NEAR(back.x, hsv.s, 1e-5f);
    EXPECT_NEAR(back.y, hsv.v, 1e-5f);
}

}  // namespace
}  // namespace qb
