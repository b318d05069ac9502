// UI sizes follow the window height, but touch targets and text never shrink below what a
// finger can hit and an eye can read.
#include "platform/ui/ui_metrics.h"

#include <gtest/gtest.h>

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
