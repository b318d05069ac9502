// The rope curve: straight when taut or overstretched, sagging by half the slack-derived height
// in the middle when slack, and ending exactly on the second end.
#include "machines/rope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qb::test {
namespace {

TEST(RopeTest, CurveIsStraightWhenTautAndHangsInTheMiddleWhenSlack) {
    Rope rope;
    std::vector<Vec2> points(static_cast<size_t>(rope.verticesCount) + 1);
    const Vec2 p0{0, 0}, p1{4, 0};
    struct Case {
        float length;
        float middleY;
    };
    // Sag height h = L x (1 - d^2 / L^2)^0.65 x 0.5, and the middle hangs by h.
    const float slack = 8 * std::pow(1 - 16.0f / 64.0f, 0.65f) * 0.5f;
    for (Case c : {Case{4, 0}, Case{3, 0}, Case{8, -slack}}) {
        SCOPED_TRACE(c.length);
        rope.ComputeCurve(p0, p1, c.length, points);
        EXPECT_NEAR(points[points.size() / 2].y, c.middleY, 1e-4f);
        EXPECT_NEAR(points.front().y, 0, 1e-3f);  // the curve meets the first end
        EXPECT_EQ(points.back().x, p1.x);
        EXPECT_EQ(points.back().y, p1.y);
        for (const Vec2& p : points) EXPECT_LE(p.y, 1e-4f);  // never bulges upwards
    }
    rope.isGenerateRope = false;
    rope.ComputeCurve(p0, p1, 8, points);
    EXPECT_NEAR(points[points.size() / 2].y, 0, 1e-5f);
}

}  // namespace
}  // namespace qb::test
