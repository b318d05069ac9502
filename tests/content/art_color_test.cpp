// Colour maths and material palettes: conversions round-trip, light shifts move perceived
// lightness the right way without breaking hue rules, and every palette is a proper ramp.
#include <gtest/gtest.h>

#include "content/art/color_tone.h"
#include "content/art/palette.h"

namespace qb {
namespace {

// These tests check the colour conversions against known values and round trips, then the shading
// helpers and material palettes built around them. Most compare lightness in OkLab, since equal
// steps there look about equally large to the eye. ExpectNear compares all four channels, alpha
// included, so a conversion that drops transparency fails too.
void ExpectNear(Color a, Color b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.a, b.a, tolerance);
}

// Hue is in degrees. For (0.2, 0.4, 0.3) the value is the maximum 0.4, the spread is 0.2, so
// saturation is 0.2 / 0.4 = 0.5, and hue is 120 + 60 * (0.3 - 0.2) / 0.2 = 150. Grey has no hue
// and must report 0.
TEST(ArtColor, HsvKnownValuesAndRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    const Case cases[] = {
        {{1, 0, 0}, 0, 1, 1},
        {{0, 1, 0}, 120, 1, 1},
        {{0, 0, 1}, 240, 1, 1},
        {{1, 0, 1}, 300, 1, 1},
        {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {{0.2f, 0.4f, 0.3f, 0.5f}, 150, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        Hsv hsv = ToHsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.h, 1e-3f);
        EXPECT_NEAR(hsv.s, c.s, 1e-3f);
        EXPECT_NEAR(hsv.v, c.v, 1e-3f);
        ExpectNear(FromHsv(hsv), c.rgb);
    }
}

TEST(ArtColor, OkLabEndsAndRoundTrip) {
    EXPECT_NEAR(ToOkLab(Color::White()).l, 1.0f, 1e-3f);
    EXPECT_NEAR(ToOkLab(Color::Black()).l, 0.0f, 1e-3f);
    for (Color c : {Color{0.8f, 0.3f, 0.1f}, Color{0.1f, 0.5f, 0.9f}, Color{0.45f, 0.45f, 0.4f}})
        ExpectNear(FromOkLab(ToOkLab(c)), c);
}

// The shift is a distance in OkLab lightness, not a factor: 0.1 must move it by 0.1, within 0.02.
TEST(ArtColor, LightShiftsMoveLightnessAndKeepAlpha) {
    const Color base{0.55f, 0.4f, 0.3f, 0.6f};
    const float l = ToOkLab(base).l;
    EXPECT_NEAR(ToOkLab(Darken(base, 0.1f)).l, l - 0.1f, 0.02f);
    EXPECT_NEAR(ToOkLab(Lighten(base, 0.1f)).l, l + 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(Darken(base, 0.1f).a, 0.6f);
    // Greys pick up a cool tint in shade rather than going flat black.
    Color greyShade = Darken(Color{0.5f, 0.5f, 0.5f}, 0.2f);
    EXPECT_GT(greyShade.b, greyShade.r);
}

// This yellow has a hue of 50 degrees. Orange lies below that and green above, so the shade's hue
// must fall.
TEST(ArtColor, YellowShadeTurnsOrangeNotGreen) {
    Color yellow = FromHex(0xf0d030);
    Color shade = Darken(yellow, 0.25f);
    EXPECT_GT(shade.r, shade.g);
    EXPECT_LT(ToHsv(shade).h, ToHsv(yellow).h);
}

TEST(ArtColor, SaturationAndLinearMix) {
    Color grey = ScaleSaturation({0.8f, 0.2f, 0.4f}, 0);
    EXPECT_FLOAT_EQ(grey.r, grey.g);
    EXPECT_FLOAT_EQ(grey.g, grey.b);
    ExpectNear(ScaleSaturation({0.8f, 0.2f, 0.4f}, 1), {0.8f, 0.2f, 0.4f});
    ExpectNear(MixLinearLight(Color::Black(), Color::White(), 0), Color::Black());
    ExpectNear(MixLinearLight(Color::Black(), Color::White(), 1), Color::White());
    // Half of the light of white is brighter than sRGB 0.5.
    EXPECT_NEAR(MixLinearLight(Color::Black(), Color::White(), 0.5f).r, 0.735f, 0.005f);
}

TEST(ArtPalette, EveryMaterialIsARampFromOutlineToHighlight) {
    // The loop ends at MelonFlesh, so a material added after it would not be checked until this
    // bound is moved.
    for (int m = 0; m <= static_cast<int>(Material::MelonFlesh); ++m) {
        const MaterialPalette& p = PaletteFor(static_cast<Material>(m));
        SCOPED_TRACE(m);
        EXPECT_LT(ToOkLab(p.outline).l, ToOkLab(p.shadow).l);
        EXPECT_LT(ToOkLab(p.shadow).l, ToOkLab(p.base).l);
        EXPECT_LT(ToOkLab(p.base).l, ToOkLab(p.light).l);
        EXPECT_LE(ToOkLab(p.light).l, ToOkLab(p.highlight).l + 1e-3f);  // pale ones meet at white
    }
}

// Levels count steps from base at 0, negative towards the outline and positive towards the
// highlight. Anything past an end is clamped, so -7 gives the outline and 9 the highlight.
TEST(ArtPalette, LevelsBeyondTheRampTakeItsEnds) {
    const MaterialPalette& wood = PaletteFor(Material::Wood);
    EXPECT_EQ(wood.AtLevel(-7), wood.outline);
    EXPECT_EQ(wood.AtLevel(-1), wood.shadow);
    EXPECT_EQ(wood.AtLevel(0), wood.base);
    EXPECT_EQ(wood.AtLevel(1), wood.light);
    EXPECT_EQ(wood.AtLevel(9), wood.highlight);
}

}  // namespace
}  // namespace qb
