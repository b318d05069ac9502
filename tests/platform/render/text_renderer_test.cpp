// World-space text in the pixel font: glyph pixels land where the layout says, and mirrored
// items still read left to right.
#include "platform/render/text_renderer.h"

#include "render_test_scene.h"

namespace qb::test {
namespace {

using TextRendering = RenderSceneTest;

TEST_F(TextRendering, GlyphPixelsLandOnTheLayoutGrid) {
    // fontSize 3.5: one font pixel is half a world unit, so "L" spans x -1.25..1.25, y -1.75..1.75.
    auto& label = Object("label").AddComponent<TextRenderer>("L");
    label.fontSize = 3.5f;
    label.color = Color(1, 0, 0);
    Image image = Render();
    EXPECT_EQ(At(image, {-1.0f, 1.5f}), kRed);   // the upright stroke, top
    EXPECT_EQ(At(image, {1.0f, -1.5f}), kRed);   // the foot, right end
    EXPECT_EQ(At(image, {1.0f, 1.5f}), kBlack);  // nothing at the top right
    EXPECT_NEAR(label.LocalSize().x, 2.5f, 1e-5f);
}

TEST_F(TextRendering, MirroredItemsStillReadAndLinesStack) {
    GameObject& item = Object("item");
    item.transform().SetLocalScale({-1, 1, 1});
    GameObject& child = scene.CreateObject("timer", &item.transform());
    auto& label = child.AddComponent<TextRenderer>("L");
    label.fontSize = 3.5f;
    Image image = Render();
    EXPECT_EQ(At(image, {-1.0f, 1.5f}), kWhite);  // not mirrored into a backwards L
    EXPECT_EQ(At(image, {1.0f, 1.5f}), kBlack);

    label.readableWhenMirrored = false;
    EXPECT_EQ(At(Render(), {1.0f, 1.5f}), kWhite);

    label.text = "1\n2";  // two lines, centred on the origin as a block
    EXPECT_NEAR(label.LocalSize().y, (9 + 7) * 0.5f, 1e-5f);
    label.text = "\xE2\x82\xAC";  // a character the font lacks draws as '?'
    EXPECT_EQ(label.LocalSize(), (Vec2{2.5f, 3.5f}));
}

}  // namespace
}  // namespace qb::test
