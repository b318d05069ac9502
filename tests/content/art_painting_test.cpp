// Painting passes: light levels round to palette steps, shading puts light on the upper-left
// and shade on the lower-right of a shape, textures follow their shape and direction, gradients
// band cleanly, the painter blends by coverage, and the outline and drop shadow touch only
// transparent pixels.
#include <gtest/gtest.h>

#include <set>

#include "content/art/color_tone.h"
#include "content/art/gradient.h"
#include "content/art/outline.h"
#include "content/art/painter.h"
#include "content/art/shading.h"
#include "content/art/shape_raster.h"
#include "content/art/surface_texture.h"

namespace qb {
namespace {

TEST(ArtLightField, RoundsToPaletteStepsAndDithersByFraction) {
    LightField field(4, 4);
    struct Case {
        float level;
        int rounded;
    };
    // Without a dither argument the level goes to the nearest whole step: 0.5 goes up to 1 and
    // -0.51 goes down to -1. A level of exactly -0.5 is left unpinned.
    for (Case c :
         {Case{0.49f, 0}, Case{0.5f, 1}, Case{-0.49f, 0}, Case{-0.51f, -1}, Case{1.7f, 2}}) {
        field.Set(0, 0, c.level);
        EXPECT_EQ(field.LevelAt(0, 0), c.rounded) << c.level;
    }
    // Full dither over one 4x4 cell: a quarter-step level lights a quarter of the pixels.
    LightField quarter(4, 4, 0.25f);
    int lit = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) lit += quarter.LevelAt(x, y, 1.0f);
    // The sum of the levels is checked, 16 x 0.25 = 4, so dithering has to keep the average
    // brightness of the cell.
    EXPECT_EQ(lit, 4);
}

TEST(ArtShading, BevelLightsTopLeftAndShadesBottomRight) {
    Mask box(8, 8);
    // The rectangle is x, y, width, height, so it covers pixels 1 to 6 on both axes. Rows count
    // upward, which makes row 6 the top edge and row 1 the bottom.
    FillRect(box, {1, 1, 6, 6});
    LightField light(8, 8);
    AddBevel(light, box);
    EXPECT_EQ(light.Get(3, 6), 1);   // top row
    EXPECT_EQ(light.Get(1, 3), 1);   // left column
    EXPECT_EQ(light.Get(3, 1), -1);  // bottom row
    EXPECT_EQ(light.Get(6, 3), -1);  // right column
    // Light and shade are added, not overwritten: this corner is in the top row (+1) and the right
    // column (-1), so it ends at 0.
    EXPECT_EQ(light.Get(6, 6), 0);   // top-right corner: lit and shaded
    EXPECT_EQ(light.Get(1, 1), 0);   // bottom-left corner
    EXPECT_EQ(light.Get(3, 3), 0);   // face
    EXPECT_EQ(light.Get(0, 0), 0);   // outside the shape stays untouched

    LightField recess(8, 8);
    // The last argument of -1 flips the bevel, so the top row that was lit above is now shaded, as
    // on a sunken panel.
    AddBevel(recess, box, 1, 1, -1);
    EXPECT_EQ(recess.Get(3, 6), -1);
}

TEST(ArtShading, RoundBodiesAreLitFromTheUpperLeft) {
    Mask disc(24, 24);
    FillCircle(disc, {12, 12}, 10);
    LightField light(24, 24);
    AddSphereLight(light, disc, {12, 12}, {10, 10}, {2.0f, 0.04f});
    float upperLeft = 0, lowerRight = 0;
    int highlights = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            if (!disc.Covers(x, y)) continue;
            float level = light.Get(x, y);
            // The two quadrants are compared as sums, so a single pixel may go against the trend.
            // With y upward, the upper left is x below 12 and y from 12 up.
            if (x < 12 && y >= 12) upperLeft += level;
            if (x >= 12 && y < 12) lowerRight += level;
            if (level >= 2) {
                ++highlights;
                EXPECT_TRUE(x < 12 && y >= 12);
            } else {
                EXPECT_GE(level, -1.5f);  // round shading never reaches the outline tone
            }
        }
    EXPECT_GT(upperLeft, 0);
    EXPECT_LT(lowerRight, 0);
    // Without this check the highlight position test above could pass simply because no pixel ever
    // reached level 2.
    EXPECT_GT(highlights, 0);

    LightField dome(24, 24), cylinder(24, 24);
    AddDomeLight(dome, disc, 5);
    AddCylinderLight(cylinder, disc, 2, 22);
    // The two sample pixels mirror each other through the centre: their own centres lie at (-5.5,
    // +5.5) and (+5.5, -5.5) from (12, 12). Only the light direction can make them differ. The
    // cylinder pair below does the same at 7.5 pixels either side of its axis.
    EXPECT_GT(dome.Get(6, 17), dome.Get(17, 6));
    EXPECT_GT(cylinder.Get(4, 12), cylinder.Get(19, 12));
    EXPECT_NEAR(dome.Get(12, 12), 0, 0.3f);  // flat top of the cushion is base tone
}

TEST(ArtShading, CastShadowFallsDownRightOntoTheReceiverOnly) {
    Mask surface(10, 10, 1);
    Mask stud(10, 10);
    stud.Set(4, 6, 1);
    LightField light(10, 10);
    AddCastShadow(light, surface, stud, 2, 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The stud is at (4, 6) and the shadow is two pixels long, so it lands one and two
            // diagonal steps away at (5, 5) and (6, 4). The stud's own pixel stays at 0 although
            // the surface lies under it too.
            bool shaded = (x == 5 && y == 5) || (x == 6 && y == 4);
            EXPECT_EQ(light.Get(x, y), shaded ? -1.0f : 0.0f) << x << "," << y;
        }
}

TEST(ArtSurfaceTexture, WrapsWhereAskedAndStaysInsideTheShape) {
    Mask shape(80, 40, 1);
    LightField light(80, 40);
    // Both passes add to the same field with a 32-pixel horizontal period, so the comparison below
    // fails if either one does not wrap. The width of 80 is two and a half periods, which gives 48
    // columns a partner to be compared with.
    AddMottle(light, shape, 9, {8.0f, 1.5f, 32, 0});
    AddSpeckle(light, shape, 9, {0.1f, 0.1f, 1.0f, 32, 0});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x + 32 < 80; ++x)
            ASSERT_EQ(light.Get(x, y), light.Get(x + 32, y)) << x << "," << y;

    Mask half(16, 16);
    FillRect(half, {0, 0, 8, 16});
    LightField grain(16, 16);
    // Grain and streaks share one field, and the mask covers only columns 0 to 7. Any non-zero
    // value from column 8 on therefore means that at least one of the two passes ignored the mask.
    AddWoodGrain(grain, half, 3, {{1, 0}, 3.0f, 1.0f, 1.0f, 1.0f, 1});
    AddBrushedStreaks(grain, half, 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            EXPECT_EQ(grain.Get(x, y), 0) << "texture leaked out of its shape";
}

TEST(ArtSurfaceTexture, GrainRunsAlongTheFibres) {
    // Both fibre directions are tried, so a pass that ignored the direction it was given would
    // fail one of the two rounds.
    for (Vec2 along : {Vec2{1, 0}, Vec2{0, 1}}) {
        Mask board(48, 48, 1);
        LightField light(48, 48);
        AddWoodGrain(light, board, 5, {along, 4.0f, 0.5f, 1.0f, 1.0f, 0});
        // Grain pixels continue along the fibres far more often than across them.
        int alongRuns = 0, acrossRuns = 0;
        for (int y = 0; y + 1 < 48; ++y)
            for (int x = 0; x + 1 < 48; ++x) {
                // Negative levels count as grain lines. From each such pixel the right and upper
                // neighbours are checked, and which of them counts as along the fibres swaps with
                // the direction. The loops stop one short so that both neighbours exist.
                if (light.Get(x, y) >= 0) continue;
                bool right = light.Get(x + 1, y) < 0, up = light.Get(x, y + 1) < 0;
                (along.x > 0 ? alongRuns : acrossRuns) += right;
                (along.x > 0 ? acrossRuns : alongRuns) += up;
            }
        // The comparison is strict, so a board with no grain at all fails as well, since 0 is not
        // greater than 0.
        EXPECT_GT(alongRuns, 3 * acrossRuns) << along.x;
    }
}

TEST(ArtGradient, SamplesStopsAndBandsWithoutNewColours) {
    // The stops are listed in reverse order on purpose: the samples below must come out the same
    // as if they had been given from 0 to 1.
    const Gradient g{{1.0f, Color::White()}, {0.0f, Color::Black()}};
    EXPECT_EQ(g.Sample(-1), Color::Black());
    EXPECT_EQ(g.Sample(2), Color::White());
    EXPECT_NEAR(g.Sample(0.25f).r, 0.25f, 1e-5f);

    std::set<float> bands;
    float previous = -1;
    for (int x = 0; x < 64; ++x) {
        float t = static_cast<float>(x) / 63.0f;
        bands.insert(g.SampleBanded(t, 4, x, 0, 0.5f).r);
        float hard = g.SampleBanded(t, 4, x, 0, 0.0f).r;
        EXPECT_GE(hard, previous);  // without dither the bands step monotonically
        previous = hard;
    }
    // Four bands sit at 0, 1/3, 2/3 and 1. Dither may choose between neighbouring bands but must
    // not mix them, and the set compares floats exactly, so even a slightly different shade would
    // show up as an extra entry.
    EXPECT_EQ(bands, (std::set<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));

    // The linear ramp measures only the distance along its axis: the point is 5 of 10 units along,
    // and its height of 9 does not count. The radial ramp divides distance by radius, so (3, 4)
    // gives 5 / 10, while (30, 40) gives 50 / 10 and is clamped to 1.
    EXPECT_FLOAT_EQ(LinearRamp({5, 9}, {0, 0}, {10, 0}), 0.5f);
    EXPECT_FLOAT_EQ(RadialRamp({3, 4}, {0, 0}, 10), 0.5f);
    EXPECT_FLOAT_EQ(RadialRamp({30, 40}, {0, 0}, 10), 1.0f);
}

TEST(ArtPainter, BlendsByCoverageAndPaintsPaletteTones) {
    Image image(4, 1, Rgba8{0, 0, 255, 255});
    Mask mask(4, 1);
    mask.Set(1, 0, 1);
    mask.Set(2, 0, 0.5f);
    Painter(image).Fill(mask, Color{1, 0, 0, 1});
    EXPECT_EQ(image.Get(0, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(image.Get(1, 0), (Rgba8{255, 0, 0, 255}));
    // Half coverage mixes red and blue evenly: 255 x 0.5 = 127.5, which rounds up to 128 in both
    // channels. Alpha stays at 255 because the picture was already opaque.
    EXPECT_EQ(image.Get(2, 0), (Rgba8{128, 0, 128, 255}));

    Image tones(3, 1);
    Mask all(3, 1, 1);
    LightField light(3, 1);
    // The middle pixel is left at level 0, so the three pixels ask for levels -1, 0 and 1, which
    // must pick shadow, base and light.
    light.Set(0, 0, -1);
    light.Set(2, 0, 1);
    const MaterialPalette palette = MakePalette(Color{0.5f, 0.4f, 0.3f});
    Painter(tones).FillTones(all, light, palette);
    EXPECT_EQ(tones.Get(0, 0), Rgba8::From(palette.shadow));
    EXPECT_EQ(tones.Get(1, 0), Rgba8::From(palette.base));
    EXPECT_EQ(tones.Get(2, 0), Rgba8::From(palette.light));
}

// A transparent 9x9 picture with a plus of opaque pixels and one lone diagonal neighbour.
Image PlusPicture() {
    Image image(9, 9);
    const Rgba8 body{200, 120, 60, 255};
    for (int i = 2; i <= 6; ++i) {
        image.Set(i, 4, body);
        image.Set(4, i, body);
    }
    image.Set(7, 7, Rgba8{90, 160, 220, 255});
    return image;
}

TEST(ArtOutline, PaintsOnlyTransparentPixelsTouchingOpaqueOnes) {
    for (bool eight : {false, true}) {
        SCOPED_TRACE(eight);
        const Image before = PlusPicture();
        Image after = before;
        OutlineSettings settings;
        settings.eightConnected = eight;
        AddOutline(after, settings);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                Rgba8 was = before.Get(x, y);
                if (was.a != 0) {
                    EXPECT_EQ(after.Get(x, y), was);  // the body is never painted over
                    continue;
                }
                bool touches = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        bool straight = dx == 0 || dy == 0;
                        // At the picture's border this reads one pixel outside it, so the test
                        // relies on Get accepting such positions.
                        if ((dx || dy) && (eight || straight) && before.Get(x + dx, y + dy).a != 0)
                            touches = true;
                    }
                // This works both ways: a touching pixel must be painted, and one that does not
                // touch must stay fully transparent.
                EXPECT_EQ(after.Get(x, y).a != 0, touches) << x << "," << y;
            }
        }
    }
}

TEST(ArtOutline, DarkensTheTouchedColourOrUsesTheGivenOne) {
    Image image = PlusPicture();
    AddOutline(image);
    Color border = image.Get(4, 7).ToColor();  // above the plus
    EXPECT_LT(ToOkLab(border).l, ToOkLab(Color::FromRGBA8(200, 120, 60)).l - 0.2f);
    EXPECT_EQ(image.Get(4, 7).a, 255);

    Image white(3, 3);
    white.Set(1, 1, Rgba8{255, 255, 255, 255});
    AddOutline(white);
    // White has an OkLab lightness of 1, so darkening by a fixed step of about 0.2 would leave a
    // pale grey rim. The upper limit rules that out.
    EXPECT_LE(ToOkLab(white.Get(1, 2).ToColor()).l, 0.41f);  // pale bodies still get a dark rim

    Image fixed = PlusPicture();
    OutlineSettings settings;
    settings.color = Color{0, 1, 0, 1};
    AddOutline(fixed, settings);
    EXPECT_EQ(fixed.Get(4, 7), (Rgba8{0, 255, 0, 255}));
}

TEST(ArtOutline, WrapsSidewaysForTiles) {
    Image tile(6, 3);
    // The only opaque pixel is in column 0, so column 5 is its left neighbour only when the
    // picture wraps sideways.
    tile.Set(0, 1, Rgba8{100, 100, 100, 255});
    OutlineSettings settings;
    settings.wrapX = true;
    AddOutline(tile, settings);
    EXPECT_NE(tile.Get(5, 1).a, 0);
    Image plain(6, 3);
    plain.Set(0, 1, Rgba8{100, 100, 100, 255});
    AddOutline(plain);
    EXPECT_EQ(plain.Get(5, 1).a, 0);
}

TEST(ArtOutline, DropShadowLandsDownRightOnTransparentPixels) {
    Image image(5, 5);
    image.Set(1, 3, Rgba8{255, 0, 0, 255});
    image.Set(2, 2, Rgba8{0, 255, 0, 255});
    // The two pixels lie on one diagonal: (2, 2) is one step down-right of (1, 3), so a shadow
    // falling there meets an opaque pixel, while (3, 1) is clear and can take it.
    AddDropShadow(image);
    EXPECT_EQ(image.Get(1, 3), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.Get(2, 2), (Rgba8{0, 255, 0, 255}));  // covered by the body: untouched
    EXPECT_GT(image.Get(3, 1).a, 0);
    EXPECT_LT(image.Get(3, 1).a, 255);
    EXPECT_EQ(image.Get(0, 4).a, 0);
}

}  // namespace
}  // namespace qb
