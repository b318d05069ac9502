// The light buffer (global light + 2D lights) and the camera's post effects, in pictures.
#include "platform/render/light_2d.h"
#include "platform/render/material.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "render_test_scene.h"

namespace qb::test {
namespace {

using Lighting = RenderSceneTest;

// Both sprites are 8 pixels at 4 per unit, so 2 units wide: one covers x from -3 to -1, the other
// from 1 to 3, and neither sample point can pick up the wrong sprite.
TEST_F(Lighting, GlobalLightDimsLitSpritesButNotUnlitOnes) {
    auto& lit = Object("lit", {-2, 0}).AddComponent<SpriteRenderer>(Solid(kWhite));
    auto& unlit = Object("unlit", {2, 0}).AddComponent<SpriteRenderer>(Solid(kWhite));
    unlit.material().lit = false;
    auto& world = scene.System<RenderWorld>();
    world.globalLightColor = Color(1, 0.5f, 0.5f);
    world.globalLightIntensity = 0.5f;
    Image image = Render();
    Rgba8 dim = At(image, {-2, 0});
    // Colour and intensity multiply: red is 255 x 1 x 0.5 = 127.5, green 255 x 0.5 x 0.5 = 63.75.
    EXPECT_NEAR(dim.r, 128, 2);
    EXPECT_NEAR(dim.g, 64, 2);
    EXPECT_EQ(At(image, {2, 0}), kWhite);
    (void)lit;
}

TEST_F(Lighting, PointLightAddsFullInsideInnerRadiusAndFadesToNothingAtOuter) {
    Object("wall").AddComponent<SpriteRenderer>(Solid(kWhite, 32, 32, 4));  // fills the view
    auto& world = scene.System<RenderWorld>();
    // A black global light leaves the lamp as the wall's sole light source, so the pixels read
    // below are its contribution alone.
    world.globalLightColor = Color::Black();
    auto& light = Object("lamp", {-1, 0}).AddComponent<PointLight2D>();
    light.color = Color(1, 0.5f, 0);
    light.innerRadius = 1;
    light.outerRadius = 3;
    Image image = Render();
    Rgba8 centre = At(image, {-1, 0});
    EXPECT_NEAR(centre.r, 255, 2);
    EXPECT_NEAR(centre.g, 128, 2);
    // The sample point is 2 units from the lamp, which gives (3 - 2) / (3 - 1) = 0.5. The pixel's
    // centre lies slightly further out, at x 1.125, where the falloff is about 0.44 and red about
    // 111, hence the wide limits.
    uint8_t rim = At(image, {1, 0}).r;  // halfway across the rim, linear falloff
    EXPECT_GT(rim, 100);
    EXPECT_LT(rim, 160);
    EXPECT_EQ(At(image, {2.5f, 0}), kBlack);  // beyond the outer radius

    light.SetEnabled(false);  // global black and no light: darkness
    EXPECT_EQ(At(Render(), {-1, 0}), kBlack);
}

TEST_F(Lighting, FreeformLightFillsItsOutline) {
    Object("wall").AddComponent<SpriteRenderer>(Solid(kWhite, 32, 32, 4));
    scene.System<RenderWorld>().globalLightColor = Color::Black();
    auto& light = Object("window").AddComponent<FreeformLight2D>();
    // The object stands at the origin, so the outline spans x from -3 to 0 and y from -1 to 2 in
    // the world. The first sample is well inside it and the second is one unit past its right
    // edge.
    light.points = {{-3, -1}, {0, -1}, {0, 2}, {-3, 2}};
    light.intensity = 0.5f;
    Image image = Render();
    EXPECT_NEAR(At(image, {-1.5f, 0}).r, 128, 2);
    EXPECT_EQ(At(image, {1, 0}), kBlack);
}

using PostEffects = RenderSceneTest;

TEST_F(PostEffects, VignetteDarkensCornersOnly) {
    Object("wall").AddComponent<SpriteRenderer>(Solid(kWhite, 32, 32, 4));
    camera->postEffects.vignette = true;
    camera->postEffects.vignetteIntensity = 0.3f;
    camera->postEffects.vignetteSmoothness = 0.5f;
    Image image = Render();
    EXPECT_GT(At(image, {0, 0}).r, 245);
    // This world point falls in pixel (0, 0), the extreme corner of the target, where the vignette
    // is strongest.
    EXPECT_LT(At(image, {-3.8f, -3.8f}).r, 200);

    camera->postEffects.vignette = false;
    // With the flag off the same corner is exactly white again, so the darkening came from the
    // effect and not from the wall or its lighting.
    EXPECT_EQ(At(Render(), {-3.8f, -3.8f}), kWhite);
}

TEST_F(PostEffects, ChromaticAberrationSplitsChannelsTowardTheEdges) {
    // A white bar near the right edge: its borders pick up colour fringes.
    Object("bar", {3, 0}).AddComponent<SpriteRenderer>(Solid(kWhite, 2, 32, 4));
    camera->postEffects.chromaticAberration = true;
    camera->postEffects.chromaticIntensity = 1;
    Image image = Render();
    bool fringe = false;
    // The bar is 0.5 units wide and covers columns 27 and 28. The scan takes in columns on both
    // sides of it and accepts red without blue or blue without red, so the test does not fix which
    // channel moves outwards.
    for (int x = 20; x < 32; ++x) {
        Rgba8 p = image.Get(x, 16);
        fringe = fringe || (p.r > 100 && p.b < 60) || (p.b > 100 && p.r < 60);
    }
    EXPECT_TRUE(fringe);
    EXPECT_EQ(image.Get(16, 16), kBlack);  // the centre is untouched
}

}  // namespace
}  // namespace qb::test
