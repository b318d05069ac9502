// The item pictures that are parts rather than whole items (the sign's word, the strand's
// repeat, the hooks, the pile, the globe's flurry, the balloon's mask) and the pieces of the
// art toolkit the items brought along: icons fitted into the frame, the pixel font and the
// recolouring the balloon's material does.
#include <gtest/gtest.h>

#include <functional>

#include "content/art/art_units.h"
#include "content/art/balloon_art.h"
#include "content/art/brick_pile_art.h"
#include "content/art/icon_frame_art.h"
#include "content/art/item_icon_art.h"
#include "content/art/mask.h"
#include "content/art/pixel_font.h"
#include "content/art/shop_sign_art.h"
#include "content/art/snow_globe_art.h"
#include "content/art/string_lights_art.h"

namespace qb {
namespace {

struct PiecePainter {
    const char* name;
    std::function<Image(uint32_t)> paint;
    bool seeded;  // the seed changes the picture
};

TEST(ArtItemPieces, PaintTheSameFromTheSameSeedWithClearCorners) {
    const PiecePainter pieces[] = {
        {"sign lettering", [](uint32_t) { return PaintSignLettering("OPEN"); }, false},
        {"string light hook", PaintStringLightHook, false},
        {"brick pile", PaintBrickPile, true},
        {"snow flurry", [](uint32_t s) { return PaintSnowGlobeFlurry(s); }, true},
        {"balloon mask", [](uint32_t s) { return PaintBalloonMask(s); }, false},
        {"string lights preview",
         [](uint32_t s) {
             return PaintStringLightsPreview(s, {1, 0.8f, 0.2f, 1});
         },
         false},
    };
    for (const PiecePainter& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const Image first = piece.paint(5);
        ASSERT_TRUE(first.IsValid());
        EXPECT_EQ(first.pixels, piece.paint(5).pixels);
        if (piece.seeded) {
            EXPECT_NE(first.pixels, piece.paint(6).pixels) << "the seed should matter";
        }
        for (auto [x, y] : {std::pair{0, 0},
                            {first.width - 1, 0},
                            {0, first.height - 1},
                            {first.width - 1, first.height - 1}})
            EXPECT_EQ(first.Get(x, y).a, 0) << x << "," << y;
    }
}

TEST(ArtItemPieces, StringLightStripRepeatsWithoutASeam) {
    const Image strip = PaintStringLightStrip(3);
    EXPECT_EQ(strip.width, kPixelsPerUnit) << "one bulb per world unit";
    // Wherever the wire crosses the strip's edge, it continues on the other side.
    int wireRows = 0;
    for (int y = 0; y < strip.height; ++y) {
        EXPECT_EQ(strip.Get(0, y).a, strip.Get(strip.width - 1, y).a) << y;
        wireRows += strip.Get(0, y).a != 0;
    }
    EXPECT_EQ(wireRows, 1) << "a thin wire";
}

TEST(ArtItemIcon, FitsEveryPictureIntoTheFrameAtTheLargestSizeThatShowsItWhole) {
    const IconFrameStyle frame;
    const Image empty = PaintIconFrame(frame);
    struct Case {
        int width, height;
        int expectedLongest;  // pixels the picture's long side takes in the icon
    };
    // A 12-pixel square grows 4x, a 30-pixel one fills the window, a long plank shrinks into it.
    const int window = frame.size - 2 * ItemIconStyle{}.padding;
    for (Case c : {Case{12, 12, 48}, Case{30, 20, window}, Case{100, 10, window}}) {
        SCOPED_TRACE(c.width);
        const Image picture(c.width, c.height, Rgba8{200, 40, 40, 255});
        const Image icon = PaintItemIcon(picture);
        ASSERT_EQ(icon.width, frame.size);
        ASSERT_EQ(icon.height, frame.size);
        int minX = icon.width, maxX = -1;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x)
                if (icon.Get(x, y) == Rgba8{200, 40, 40, 255}) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        EXPECT_EQ(maxX - minX + 1, c.expectedLongest);
        EXPECT_NEAR((minX + maxX) * 0.5f, (icon.width - 1) * 0.5f, 1.0f) << "centred";
        EXPECT_EQ(icon.Get(0, 0), empty.Get(0, 0)) << "the frame's corner is untouched";
    }
}

TEST(ArtItemIcon, WholeNumberGrowthKeepsPixelsSquare) {
    Image picture(4, 4, Rgba8{10, 10, 10, 255});
    picture.At(1, 2) = Rgba8{250, 250, 250, 255};
    const Image icon = PaintItemIcon(picture);
    int white = 0;
    for (const Rgba8& p : icon.pixels) white += p == Rgba8{250, 250, 250, 255};
    // The 52-pixel window takes the 4-pixel picture 13 times over.
    EXPECT_EQ(white, 13 * 13) << "one source pixel becomes one 13 x 13 block";
}

TEST(ArtPixelFont, MeasuresAndDrawsGlyphsLowerCaseAsUpper) {
    EXPECT_EQ(PixelTextWidth(""), 0);
    EXPECT_EQ(PixelTextWidth("A"), kGlyphWidth);
    EXPECT_EQ(PixelTextWidth("OPEN", 2), (4 * kGlyphWidth + 3) * 2);
    Mask upper(20, 8), lower(20, 8);
    FillPixelText(upper, "JAM", {1, 1});
    FillPixelText(lower, "jam", {1, 1});
    EXPECT_EQ(upper.values, lower.values);
    EXPECT_GT(upper.CoveredCount(), 10);
    // "I" is a bar with serifs: its middle column is solid, its sides only at top and bottom.
    Mask i(3, 5);
    FillPixelText(i, "I", {0, 0});
    for (int y = 0; y < 5; ++y) EXPECT_TRUE(i.Covers(1, y));
    EXPECT_FALSE(i.Covers(0, 2));
    EXPECT_TRUE(i.Covers(0, 4));
}

TEST(ArtBalloon, RecolouringChangesTheRubberAndLeavesTheString) {
    const Image balloon = PaintBalloon(2), mask = PaintBalloonMask(2);
    ASSERT_EQ(balloon.width, mask.width);
    ASSERT_EQ(balloon.height, mask.height);
    const Image red = RecolourMasked(balloon, mask, {1, 0, 0, 1});
    int rubber = 0, string = 0;
    for (int y = 0; y < balloon.height; ++y) {
        for (int x = 0; x < balloon.width; ++x) {
            if (balloon.Get(x, y).a == 0) continue;
            if (mask.Get(x, y).r > 0) {
                ++rubber;
                EXPECT_EQ(red.Get(x, y).g, 0) << "rubber takes the colour";
            } else {
                ++string;
                EXPECT_EQ(red.Get(x, y), balloon.Get(x, y)) << "the string keeps its own";
            }
        }
    }
    EXPECT_GT(rubber, 100);
    EXPECT_GT(string, 5);
}

}  // namespace
}  // namespace qb
