// Sprite drawing as seen in read-back pictures: order, tint, mirroring, tiling, texture writes.
#include "platform/render/sprite_renderer.h"

#include "platform/render/render_world.h"
#include "render_test_scene.h"

namespace qb::test {
namespace {

using SpriteRendering = RenderSceneTest;

TEST_F(SpriteRendering, HigherOrderDrawsOnTopRegardlessOfCreationOrder) {
    auto& front = Object("front").AddComponent<SpriteRenderer>(Solid(kRed));
    auto& back = Object("back", {1, 0}).AddComponent<SpriteRenderer>(Solid(kGreen));
    front.sortingOrder = 5;
    back.sortingOrder = -1;
    Image image = Render();
    EXPECT_EQ(At(image, {0.4f, 0.4f}), kRed);      // overlap: the higher order wins
    EXPECT_EQ(At(image, {1.7f, 0.4f}), kGreen);    // only the back sprite
    EXPECT_EQ(At(image, {-3.5f, -3.5f}), kBlack);  // background

    // A later sorting layer beats any order in an earlier one.
    back.SetSortingLayer("Foreground");
    EXPECT_EQ(At(Render(), {0.4f, 0.4f}), kGreen);
}

TEST_F(SpriteRendering, EqualOrdersDrawInTheOrderRenderersWereEnabled) {
    auto& first = Object("first").AddComponent<SpriteRenderer>(Solid(kRed));
    Object("second").AddComponent<SpriteRenderer>(Solid(kBlue));
    EXPECT_EQ(At(Render(), {0, 0}), kBlue);
    first.SetEnabled(false);
    first.SetEnabled(true);  // rejoins last
    EXPECT_EQ(At(Render(), {0, 0}), kRed);
}

TEST_F(SpriteRendering, TintMultipliesAndIsNotClamped) {
    auto grey = Solid({100, 100, 100, 255});
    auto& tinted = Object("tinted").AddComponent<SpriteRenderer>(grey);
    tinted.color = Color(0.5f, 2.0f, 0.0f, 1);
    Rgba8 p = At(Render(), {0, 0});
    EXPECT_NEAR(p.r, 50, 1);
    EXPECT_NEAR(p.g, 200, 1);  // 100 x 2: brightening works
    EXPECT_EQ(p.b, 0);

    tinted.color = Color(1, 1, 1, 0.5f);  // half alpha over black
    EXPECT_NEAR(At(Render(), {0, 0}).r, 50, 2);
}

// A 2 x 1 sprite, red on the left half and blue on the right.
SpritePtr RedBlue() {
    auto texture = Texture::Create(2, 1, kRed);
    texture->SetPixel(1, 0, kBlue);
    return Sprite::Create(texture, {0.5f, 0.5f}, 0.5f);  // 4 x 2 world units
}

TEST_F(SpriteRendering, NegativeScaleAndFlipMirrorThePicture) {
    auto& go = Object("mirror");
    auto& r = go.AddComponent<SpriteRenderer>(RedBlue());
    Image plain = Render();
    EXPECT_EQ(At(plain, {-1, 0}), kRed);
    EXPECT_EQ(At(plain, {1, 0}), kBlue);

    go.transform().SetLocalScale({-1, 1, 1});
    Image mirrored = Render();
    EXPECT_EQ(At(mirrored, {-1, 0}), kBlue);
    EXPECT_EQ(At(mirrored, {1, 0}), kRed);

    r.flipX = true;  // flipping a mirrored sprite restores it
    EXPECT_EQ(At(Render(), {-1, 0}), kRed);
}

TEST_F(SpriteRendering, TiledModeRepeatsTheSpriteAndCutsTheLastTile) {
    auto& r = Object("tiles").AddComponent<SpriteRenderer>(RedBlue());
    r.drawMode = SpriteDrawMode::Tiled;
    r.size = {7, 2};  // one tile is 4 x 2: a whole tile, then 3 units of the next
    Image image = Render();
    // Tiles start at x = -3.5: red [-3.5, -1.5), blue [-1.5, 0.5), red [0.5, 2.5), blue [2.5, 3.5)
    EXPECT_EQ(At(image, {-2.5f, 0}), kRed);
    EXPECT_EQ(At(image, {-0.5f, 0}), kBlue);
    EXPECT_EQ(At(image, {1.5f, 0}), kRed);
    EXPECT_EQ(At(image, {3.0f, 0}), kBlue);
    EXPECT_EQ(At(image, {3.8f, 0}), kBlack);  // beyond the drawn size
    EXPECT_EQ(At(image, {0, 1.5f}), kBlack);  // one row only
    EXPECT_EQ(r.bounds().size(), (Vec2{7, 2}));
}

TEST_F(SpriteRendering, TexturePixelWritesShowOnTheNextDraw) {
    auto texture = Texture::Create(4, 4, kWhite);
    Object("canvas").AddComponent<SpriteRenderer>(Sprite::Create(texture, {0.5f, 0.5f}, 1));
    EXPECT_EQ(At(Render(), {1.5f, 1.5f}), kWhite);
    texture->SetPixel(3, 3, kGreen);       // top-right texel: world [1, 2]^2
    texture->SetPixelWrapX(-4, 0, kBlue);  // wraps to column 0
    Image image = Render();
    EXPECT_EQ(At(image, {1.5f, 1.5f}), kGreen);
    EXPECT_EQ(At(image, {-1.5f, -1.5f}), kBlue);
    EXPECT_EQ(At(image, {0.5f, 0.5f}), kWhite);
    EXPECT_FALSE(texture->hasPendingUpload());
}

TEST_F(SpriteRendering, CullingMaskSkipsObjectsOnHiddenLayers) {
    auto& go = Object("hidden");
    go.layer = 9;
    go.AddComponent<SpriteRenderer>(Solid(kRed));
    camera->cullingMask = ~(1u << 9);
    EXPECT_EQ(At(Render(), {0, 0}), kBlack);
    camera->cullingMask = 1u << 9;
    EXPECT_EQ(At(Render(), {0, 0}), kRed);
}

TEST_F(SpriteRendering, ClonesDrawOnTheirOwnAndDestroyedRenderersLeave) {
    GameObject& original = Object("crate", {-2, 0});
    original.AddComponent<SpriteRenderer>(Solid(kWhite)).color = Color(1, 0, 0);
    GameObject& copy = scene.Clone(original, Vec2{2, 0}, 0);
    auto& world = scene.System<RenderWorld>();
    EXPECT_EQ(world.rendererCount(), 2u);
    auto* copied = copy.GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    copied->color = Color(0, 1, 0);
    Image image = Render();
    EXPECT_EQ(At(image, {-2, 0}), kRed);
    EXPECT_EQ(At(image, {2, 0}), kGreen);

    scene.Destroy(original);
    scene.Frame(0.0f);
    EXPECT_EQ(world.rendererCount(), 1u);
    image = Render();
    EXPECT_EQ(At(image, {-2, 0}), kBlack);
    EXPECT_EQ(At(image, {2, 0}), kGreen);
}

}  // namespace
}  // namespace qb::test
