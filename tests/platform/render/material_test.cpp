// Materials: shared versus per-instance values, and the built-in effect shaders in pictures.
#include "platform/render/material.h"

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "render_test_scene.h"

namespace qb::test {
namespace {

// A material set on two renderers stays one object until a renderer asks for material(), which
// gives that renderer its own copy. Writes through the copy stay private, while writes to the
// shared object still reach the renderers that never asked.
TEST(Material, InstancesAreCopiesAndUnknownShadersAreRefused) {
    Scene scene;
    auto shared = Material::Create("Quobble/Dissolve");
    ASSERT_NE(shared, nullptr);
    EXPECT_FLOAT_EQ(shared->GetFloat("_DissolveFade"), 1);
    EXPECT_TRUE(shared->HasProperty("_OverallAlpha"));  // every shader has it
    EXPECT_FALSE(shared->HasProperty("_TargetColor"));

    auto& a = scene.CreateObject("a").AddComponent<SpriteRenderer>();
    auto& b = scene.CreateObject("b").AddComponent<SpriteRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    a.material().SetFloat("_DissolveFade", 0.25f);
    EXPECT_FLOAT_EQ(a.material().GetFloat("_DissolveFade"), 0.25f);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->GetFloat("_DissolveFade"), 1);
    // After the first material() call, sharedMaterial() returns the instance too, and a later call
    // makes no further copy.
    EXPECT_EQ(&a.material(), a.sharedMaterial().get());  // one instance, made once
    shared->SetFloat("_DissolveFade", 0.5f);
    // b has only been read through sharedMaterial(), so it still points at the shared object and
    // sees the new value.
    EXPECT_FLOAT_EQ(b.sharedMaterial()->GetFloat("_DissolveFade"), 0.5f);

    // Undeclared names are kept but change nothing.
    shared->SetFloat("_NotAProperty", 3);
    EXPECT_FLOAT_EQ(shared->GetFloat("_NotAProperty"), 3);
    EXPECT_EQ(Material::Create("No/Such/Shader"), nullptr);
}

using Shaders = RenderSceneTest;

TEST_F(Shaders, DissolveFadesFromWholeToGoneWithAGlowingRim) {
    // At 4 pixels per unit each texel covers one target pixel, and the 6-unit crate fits the
    // 8-unit view, so the whole sprite is 24 x 24 = 576 countable pixels. Its dull brown keeps red
    // at 90, far below the rim test's 200.
    auto& r = Object("crate").AddComponent<SpriteRenderer>(Solid({90, 60, 30, 255}, 24, 24, 4));
    r.SetSharedMaterial(Material::Create("Quobble/Dissolve"));
    auto count = [](const Image& image, auto predicate) {
        int n = 0;
        for (const Rgba8& p : image.pixels) n += predicate(p) ? 1 : 0;
        return n;
    };
    // The background is black and the crate has both red and green, so either channel above zero
    // marks a pixel that has not dissolved.
    auto visible = [](const Rgba8& p) { return p.r > 0 || p.g > 0; };
    EXPECT_EQ(count(Render(), visible), 24 * 24);
    r.material().SetFloat("_DissolveFade", 0.5f);
    Image half = Render();
    int shown = count(half, visible);
    // The noise decides how many pixels survive at half fade, so the limits are loose: more than
    // 72 and fewer than 504 of the 576.
    EXPECT_GT(shown, 24 * 24 / 8);
    EXPECT_LT(shown, 24 * 24 * 7 / 8);
    EXPECT_GT(count(half, [](const Rgba8& p) { return p.r > 200 && p.b < 120; }), 0);  // rim
    r.material().SetFloat("_DissolveFade", 0);
    EXPECT_EQ(count(Render(), visible), 0);
}

// The first render has no mask and recolours everything. The second sets a mask texture and
// _UseMask, after which red mask texels choose where the target colour applies.
TEST_F(Shaders, ColorMaskRecoloursTheWholeSpriteOrOnlyTheMaskedPart) {
    auto& r = Object("toy").AddComponent<SpriteRenderer>(Solid({128, 128, 128, 255}));
    r.SetSharedMaterial(Material::Create("Quobble/ColorMask"));
    Material& mask = r.material();
    mask.SetColor("_TargetColor", Color(0, 1, 0));
    Rgba8 all = At(Render(), {0, 0});
    EXPECT_LT(all.r, 10);
    EXPECT_NEAR(all.g, 255, 3);  // mid grey becomes the target colour itself

    auto maskTexture = Texture::Create(8, 8, {0, 0, 0, 255});
    // Columns 0 to 3 of the mask are red. The sprite spans x from -1 to 1, so they cover its left
    // half, where the sample at -0.5 lies.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) maskTexture->SetPixel(x, y, kRed);
    mask.SetTexture("_MaskTex", maskTexture);
    mask.SetFloat("_UseMask", 1);
    Image image = Render();
    EXPECT_LT(At(image, {-0.5f, 0}).r, 10);                        // masked half: recoloured
    EXPECT_EQ(At(image, {0.5f, 0}), (Rgba8{128, 128, 128, 255}));  // the rest untouched
}

TEST_F(Shaders, OverallAlphaAndASecondMaterialSlot) {
    auto& r = Object("rocket").AddComponent<SpriteRenderer>(Solid(kWhite));
    r.material().SetFloat("_OverallAlpha", 0);
    EXPECT_EQ(At(Render(), {0, 0}), kBlack);

    // Slot 1 draws the same quad again on top: here a recolouring pass.
    auto overlay = Material::Create("Quobble/ColorMask");
    overlay->SetColor("_TargetColor", Color(1, 0, 0, 1));
    // Replacing the whole list also drops the instance whose alpha was set to 0, so slot 0 draws
    // plain white again. White alone would read 255 in green, so a low green shows that slot 1
    // landed on top.
    r.SetSharedMaterials({Material::Default(), overlay});
    Rgba8 p = At(Render(), {0, 0});
    EXPECT_EQ(p.r, 255);
    EXPECT_LT(p.g, 10);
}

TEST_F(Shaders, LineGlowAddsItsColour) {
    auto& line = Object("lights").AddComponent<LineRenderer>();
    line.SetPositions({{-3, 0}, {3, 0}});
    line.startWidth = line.endWidth = 1;
    line.startColor = line.endColor = Color(0.2f, 0.2f, 0.2f);
    line.SetSharedMaterial(Material::Create("Quobble/LineGlow"));
    // Before a glow colour is set, blue is just the line's own 0.2 x 255 = 51.
    EXPECT_NEAR(At(Render(), {0, 0}).b, 51, 2);
    line.material().SetColor("_GlowColor", Color(0, 0, 0.5f, 1));
    // The glow is added to the line colour: (0.2 + 0.5) x 255 = 178.5.
    EXPECT_NEAR(At(Render(), {0, 0}).b, 178, 3);
    line.material().SetFloat("_IsWorking", 1);
    // The line's red is 51 and the glow colour has none, so a value above 100 has to come from the
    // pulse.
    EXPECT_GT(At(Render(), {0, 0}).r, 100);  // the working pulse
}

}  // namespace
}  // namespace qb::test
