// Line renderer geometry in pictures: coverage, width taper, colour gradient, local space, loop.
#include "platform/render/line_renderer.h"

#include "render_test_scene.h"

namespace qb::test {
namespace {

using LineRendering = RenderSceneTest;

TEST_F(LineRendering, CoversItsWidthAlongThePoints) {
    auto& line = Object("rope").AddComponent<LineRenderer>();
    line.SetPositions({{-3, 0}, {0, 0}, {0, 3}});
    line.startWidth = line.endWidth = 0.5f;
    line.widthMultiplier = 2;  // one unit wide
    line.startColor = line.endColor = Color(1, 0, 0);
    Image image = Render();
    EXPECT_EQ(At(image, {-2, 0.3f}), kRed);
    EXPECT_EQ(At(image, {-2, -0.3f}), kRed);
    EXPECT_EQ(At(image, {-2, 0.7f}), kBlack);
    EXPECT_EQ(At(image, {0.3f, 2}), kRed);     // second segment, going up
    EXPECT_EQ(At(image, {0.3f, 0.3f}), kRed);  // the joint is filled
    EXPECT_EQ(At(image, {-3.5f, 0}), kBlack);  // no cap beyond the first point
    EXPECT_EQ(At(image, {2, 2}), kBlack);
}

TEST_F(LineRendering, WidthAndColourRunFromStartToEnd) {
    auto& line = Object("beam").AddComponent<LineRenderer>();
    line.SetPositions({{-3, 0}, {3, 0}});
    line.startWidth = 2;
    line.endWidth = 0;
    line.startColor = Color(1, 0, 0);
    line.endColor = Color(0, 0, 1);
    Image image = Render();
    Rgba8 nearStart = At(image, {-2.5f, 0.6f});
    EXPECT_GT(nearStart.r, 180);
    EXPECT_LT(nearStart.b, 80);
    EXPECT_EQ(At(image, {2.5f, 0.6f}), kBlack);  // too thin there
    Rgba8 nearEnd = At(image, {1.5f, 0});
    EXPECT_GT(nearEnd.b, 180);
}

TEST_F(LineRendering, LocalPointsFollowTheTransformAndLoopsClose) {
    auto& go = Object("frame", {1, 1});
    auto& line = go.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.loop = true;
    line.startWidth = line.endWidth = 0.5f;
    line.SetPositions({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    Image image = Render();
    EXPECT_EQ(At(image, {1, -1}), kWhite);  // bottom edge, moved up by 1
    EXPECT_EQ(At(image, {-1, 1}), kWhite);  // the closing edge
    EXPECT_EQ(At(image, {1, 1}), kBlack);   // the inside stays empty
    EXPECT_EQ(At(image, {1, -3}), kBlack);  // where the unmoved edge would be
    Bounds b = line.bounds();
    EXPECT_LT(b.min().x, -0.9f);
    EXPECT_GT(b.max().y, 2.9f);
}

}  // namespace
}  // namespace qb::test
