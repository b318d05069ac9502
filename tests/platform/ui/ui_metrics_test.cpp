// UI sizes follow the window height, but touch targets and text never shrink below what a
// finger can hit and an eye can read.
#include "platform/ui/ui_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qb {
namespace {

TEST(UiMetrics, TouchTargetsStayFingerSizedAtAnyHeight) {
    UiMetrics previous = ComputeUiMetrics(1);
    for (float height :
         {1.0f, 120.0f, 240.0f, 360.0f, 480.0f, 720.0f, 1080.0f, 1440.0f, 2160.0f, 4320.0f}) {
        SCOPED_TRACE(height);
        const UiMetrics m = ComputeUiMetrics(height);
        EXPECT_GE(m.touchTarget, kMinTouchTarget);
        EXPECT_GE(m.fontSize, 16.0f);
        EXPECT_LT(m.fontSize, m.touchTarget);  // text fits inside a button
        EXPECT_GE(m.scale, previous.scale);
        EXPECT_GE(m.touchTarget, previous.touchTarget);
        previous = m;
    }
    EXPECT_EQ(ComputeUiMetrics(kReferenceHeight).scale, 1.0f);
    EXPECT_GT(ComputeUiMetrics(2160).touchTarget, ComputeUiMetrics(720).touchTarget);
}

TEST(UiMetrics, SmallResizesKeepTheSameMetrics) {
    EXPECT_EQ(ComputeUiMetrics(720), ComputeUiMetrics(736));
    EXPECT_NE(ComputeUiMetrics(720), ComputeUiMetrics(900));
    for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(ComputeUiMetrics(bad), ComputeUiMetrics(kReferenceHeight));
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// The interface measured on the glass: (window size, display density) -> the smallest target
// and the smallest text, in millimetres. A 6.5-inch 2400 x 1080 phone is about 405 dpi; a
// desktop monitor about 96 dpi, where the height-based sizes are already large and stay as
// they were.
TEST(UiMetrics, TargetsAndTextKeepTheirSizeOnTheGlass) {
    struct Case {
        float width, height, dpi;
        float minTargetMm, minTextMm;  // at least this big
        bool handheld;
    };
    const float phoneDpi = std::hypot(2400.0f, 1080.0f) / 6.5f;
    const Case cases[] = {
        {2400, 1080, phoneDpi, 7.0f, 2.5f, true},
        {1080, 2400, phoneDpi, 7.0f, 2.5f, true},  // held upright
        {1920, 1080, 460, 7.0f, 2.5f, true},       // a smaller, denser phone
        {1600, 720, 270, 7.0f, 2.5f, true},        // a budget phone
        {2048, 1536, 264, 7.0f, 2.5f, true},       // a tablet
        {1280, 720, 96, 11.0f, 4.0f, false},       // desktop window: as big as before
        {1920, 1080, 96, 11.0f, 6.0f, false},
        {2560, 1440, 110, 10.0f, 6.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " @ " << c.dpi);
        const float ppmm = PointsPerMm(c.dpi, 1.0f);
        const UiMetrics m = ComputeUiMetrics(c.height, ppmm);
        EXPECT_GE(m.minTarget / ppmm, c.minTargetMm);
        EXPECT_GE(m.touchTarget, m.minTarget);
        EXPECT_GE(m.smallFontSize / ppmm, c.minTextMm);
        EXPECT_GE(m.fontSize, m.smallFontSize);
        EXPECT_LT(m.fontSize, m.touchTarget);  // text fits inside a button
        EXPECT_EQ(m.handheld, c.handheld);
    }
    // The phone is no bigger than it has to be: the targets are 7 mm, not a third of the height.
    const UiMetrics phone = ComputeUiMetrics(1080, PointsPerMm(phoneDpi, 1.0f));
    EXPECT_LT(phone.touchTarget / PointsPerMm(phoneDpi, 1.0f), 7.5f);
    // A desktop window is sized from its height alone, exactly as with no density at all.
    EXPECT_EQ(ComputeUiMetrics(720, PointsPerMm(96, 1.0f)).touchTarget,
              ComputeUiMetrics(720).touchTarget);
    EXPECT_EQ(ComputeUiMetrics(720, PointsPerMm(96, 1.0f)).fontSize,
              ComputeUiMetrics(720).fontSize);
}

TEST(UiMetrics, ImplausibleDensitiesAreIgnored) {
    for (float dpi : {0.0f, -96.0f, 10.0f, 5000.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()})
        EXPECT_EQ(PointsPerMm(dpi, 1.0f), 0.0f) << dpi;
    // High-density desktop screens count points, not pixels: 2 pixels a point halves the density.
    EXPECT_FLOAT_EQ(PointsPerMm(254, 2.0f), 5.0f);
    EXPECT_EQ(ComputeUiMetrics(720, 0), ComputeUiMetrics(720));
}

}  // namespace
}  // namespace qb
