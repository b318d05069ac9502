// Cameras: read-back formats, screen and world conversion, depth order, culling by layer and
// view, a camera's target shown on a sprite (the camera item's monitor), and feeds that are
// drawn only while their screen is seen.
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/render/gl_api.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "render_test_scene.h"

namespace qb::test {
namespace {

using Cameras = RenderSceneTest;

TEST_F(Cameras, ReadBackKeepsAlphaOrMakesItOpaque) {
    camera->backgroundColor = Color(0, 0, 1, 0);
    Object("dot").AddComponent<SpriteRenderer>(Solid(kRed, 2, 2));
    ASSERT_TRUE(camera->Render());
    Image rgba = target->ReadPixels(ReadFormat::Rgba);
    Image rgb = target->ReadPixels(ReadFormat::Rgb);
    EXPECT_EQ(At(rgba, {-3, -3}), (Rgba8{0, 0, 255, 0}));
    EXPECT_EQ(At(rgb, {-3, -3}), kBlue);
    EXPECT_EQ(At(rgba, {0, 0}), kRed);
    EXPECT_EQ(rgba.width, 32);
}

TEST_F(Cameras, ScreenAndWorldPointsRoundTripThroughAMovedTurnedCamera) {
    camera->transform().SetPosition({10, 5});
    EXPECT_EQ(camera->ScreenToWorldPoint({16, 16}), (Vec2{10, 5}));
    Vec2 corner = camera->ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(corner.x, 6, 1e-4f);
    EXPECT_NEAR(corner.y, 1, 1e-4f);

    camera->transform().SetRotation(90);
    camera->aspect = 2;  // wider than the 32 x 32 target: the view is 16 x 8
    Vec2 right = camera->ViewportToWorldPoint({1, 0.5f});  // the screen's right edge
    EXPECT_NEAR(right.x, 10, 1e-4f);                       // is straight up in the world
    EXPECT_NEAR(right.y, 13, 1e-4f);
    Vec2 screen = camera->WorldToScreenPoint({12, 3});
    Vec2 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 12, 1e-4f);
    EXPECT_NEAR(back.y, 3, 1e-4f);
}

TEST_F(Cameras, RenderFrameDrawsCamerasByDepthAndEachSeesItsLayers) {
    GameObject& background = Object("sky");
    background.layer = 1;
    background.AddComponent<SpriteRenderer>(Solid(kBlue, 32, 32, 4));
    GameObject& overlay = Object("hud");
    overlay.layer = 5;
    overlay.AddComponent<SpriteRenderer>(Solid(kGreen, 4, 4, 4));
    camera->cullingMask = 1u << 1;

    auto& top = Object("hud camera").AddComponent<Camera>();
    top.orthographicSize = 4;
    top.targetTexture = target;
    top.clearMode = ClearMode::None;
    top.cullingMask = 1u << 5;
    top.depth = 1;
    camera->depth = 0;

    ASSERT_TRUE(scene.System<RenderWorld>().RenderFrame({64, 64}));
    Image image = target->ReadPixels();
    EXPECT_EQ(At(image, {0, 0}), kGreen);
    EXPECT_EQ(At(image, {3, 3}), kBlue);

    // The other way round the sky camera clears over the overlay.
    top.depth = -1;
    scene.System<RenderWorld>().RenderFrame({64, 64});
    EXPECT_EQ(At(target->ReadPixels(), {0, 0}), kBlue);
    EXPECT_EQ(scene.System<RenderWorld>().lastStats().cameras, 2);
}

TEST_F(Cameras, AWindowCameraDrawsIntoTheDefaultFramebuffer) {
    camera->targetTexture = nullptr;
    camera->backgroundColor = Color(0, 1, 0);
    Object("dot").AddComponent<SpriteRenderer>(Solid(kRed, 4, 4, 4));  // 1 x 1 unit
    ASSERT_TRUE(scene.System<RenderWorld>().RenderFrame({64, 64}));
    EXPECT_EQ(camera->pixelSize(), (PixelSize{64, 64}));
    uint8_t centre[4] = {}, corner[4] = {};
    gl::ReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
    gl::ReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(corner[1], 255);
    EXPECT_EQ(corner[0], 0);
}

TEST_F(Cameras, ATargetShownOnASpriteActsAsAMonitor) {
    // A second camera films a red dot far away into its own target...
    GameObject& filmed = Object("filmed", {100, 0});
    filmed.AddComponent<SpriteRenderer>(Solid(kRed, 8, 8, 4));
    auto& itemCamera = Object("item camera", {100, 0}).AddComponent<Camera>();
    itemCamera.orthographicSize = 2;
    itemCamera.backgroundColor = Color(0, 0, 1);
    itemCamera.targetTexture = RenderTarget::Create({16, 16}, 24);
    ASSERT_TRUE(itemCamera.Render());
    // ...and a monitor sprite shows that picture in front of the main camera.
    auto screen = Sprite::Create(itemCamera.targetTexture->colorTexture(), {0.5f, 0.5f}, 4);
    ASSERT_NE(screen, nullptr);
    Object("monitor").AddComponent<SpriteRenderer>(screen);  // 4 x 4 units
    Image image = Render();
    EXPECT_EQ(At(image, {0, 0}), kRed);
    EXPECT_EQ(At(image, {-1.8f, -1.8f}), kBlue);  // the filmed background
    EXPECT_EQ(At(image, {-3, -3}), kBlack);
}

TEST_F(Cameras, OnlyRenderersInViewAreSortedAndTheDrawnOrderIsKept) {
    // The view spans [-4, 4]; each sprite is 2 x 2 units. Orders are given out of join order
    // so the draw order comes from sorting, not from registration.
    struct Case {
        const char* name;
        Vec2 at;
        int order;
        bool inView;
    };
    const Case cases[] = {
        {"centre", {0, 0}, 3, true},
        {"far right", {20, 0}, 0, false},
        {"half off left", {-4.5f, 0}, 1, true},
        {"corner overlap", {4.9f, 4.9f}, -2, true},
        {"just past top", {0, 5.1f}, 2, false},
        {"far below", {0, -40}, -5, false},
        {"inside low", {1, -2}, 0, true},
    };
    auto texture = Texture::Create(8, 8, kWhite);
    for (const Case& c : cases) {
        auto& r = Object(c.name, c.at)
                      .AddComponent<SpriteRenderer>(Sprite::Create(texture, {0.5f, 0.5f}, 4));
        r.sortingOrder = c.order;
    }
    RenderWorld& world = scene.System<RenderWorld>();
    DrawList list;
    world.BuildDrawList(*camera, {32, 32}, list);

    std::vector<const Case*> expected;
    for (const Case& c : cases)
        if (c.inView) expected.push_back(&c);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Case* a, const Case* b) { return a->order < b->order; });
    EXPECT_EQ(world.lastStats().renderersSorted, static_cast<int>(expected.size()));
    ASSERT_EQ(list.vertices().size(), 4 * expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        Vec2 centre{};
        for (size_t v = 0; v < 4; ++v) centre = centre + list.vertices()[4 * i + v].position;
        centre = centre * 0.25f;
        EXPECT_NEAR(centre.x, expected[i]->at.x, 1e-4f)
            << "draw " << i << ": " << expected[i]->name;
        EXPECT_NEAR(centre.y, expected[i]->at.y, 1e-4f)
            << "draw " << i << ": " << expected[i]->name;
    }
}

TEST_F(Cameras, AFeedCameraDrawsOnlyWhileItsScreenIsSeen) {
    // Feed A's screen sits at `screenAt`; feed B's screen is only in A's view, far away.
    struct Case {
        const char* name;
        Vec2 screenAt;
        int camerasDrawn;  // main, plus A when its screen is seen, plus B through A
    };
    const Case cases[] = {
        {"in view", {0, 0}, 3},
        {"partly in view", {5.5f, 0}, 3},
        {"off screen", {50, 0}, 1},
    };
    RenderWorld& world = scene.System<RenderWorld>();
    auto feed = [&](const std::string& name, Vec2 looksAt, Vec2 screenAt) -> Camera& {
        auto& eye = Object(name + " camera", looksAt).AddComponent<Camera>();
        eye.orthographicSize = 2;
        eye.depth = -1;
        eye.targetTexture = RenderTarget::Create({16, 16});
        auto& glass = Object(name + " screen", screenAt)
                          .AddComponent<SpriteRenderer>(Sprite::Create(
                              eye.targetTexture->colorTexture(), {0.5f, 0.5f}, 4));  // 4 x 4
        eye.shownOn = &glass;
        return eye;
    };
    Camera& a = feed("a", {200, 0}, {0, 0});
    feed("b", {400, 0}, {200, 0});
    for (const Case& c : cases) {
        a.shownOn.Get()->transform().SetPosition(c.screenAt);
        ASSERT_TRUE(world.RenderFrame({64, 64}));
        EXPECT_EQ(world.lastStats().cameras, c.camerasDrawn) << c.name;
    }
}

}  // namespace
}  // namespace qb::test
