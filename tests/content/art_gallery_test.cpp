// Every ready-made picture: painted the same from the same seed, sized and framed as its kind
// requires, and for items lit from the upper left and kept to a small palette; tiles and the
// backdrop repeat without a seam.
#include "content/art/art_gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/art/art_units.h"
#include "content/art/color_tone.h"
#include "content/art/ground_tile_art.h"
#include "content/art/sky_backdrop_art.h"
#include "content/art/wooden_crate_art.h"

namespace qb {

// Failure messages name the piece instead of dumping its bytes.
void PrintTo(const ArtPiece& piece, std::ostream* os) {
    *os << piece.name;
}

namespace {

bool Opaque(const Image& image, int x, int y) {
    return image.Get(x, y).a >= 64;
}

std::vector<ArtPiece> PiecesOf(std::initializer_list<ArtKind> kinds) {
    std::vector<ArtPiece> out;
    for (const ArtPiece& piece : ArtGallery())
        for (ArtKind kind : kinds)
            if (piece.kind == kind) out.push_back(piece);
    return out;
}

std::string PieceName(const testing::TestParamInfo<ArtPiece>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

class ArtPieceTest : public testing::TestWithParam<ArtPiece> {};

TEST_P(ArtPieceTest, SameSeedPaintsSamePixels) {
    const ArtPiece& piece = GetParam();
    const Image first = piece.paint(11);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.pixels, piece.paint(11).pixels);
    if (piece.kind != ArtKind::Interface) {
        EXPECT_NE(first.pixels, piece.paint(12).pixels) << "the seed should matter";
    }
}

INSTANTIATE_TEST_SUITE_P(All, ArtPieceTest,
                         testing::ValuesIn(PiecesOf({ArtKind::Item, ArtKind::Tile,
                                                     ArtKind::Backdrop, ArtKind::Interface})),
                         PieceName);

class ArtItemTest : public testing::TestWithParam<ArtPiece> {};

TEST_P(ArtItemTest, OpaqueBodyClearCornersAndNothingButOutlineInTheMargin) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const Image image = GetParam().paint(seed);
        const int w = image.width, h = image.height;
        EXPECT_EQ((w - 2 * kOutlineMargin) % 4, 0) << "bodies are whole quarter units";
        EXPECT_TRUE(Opaque(image, w / 2, h / 2));
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_EQ(image.Get(x, y).a, 0);
        auto inBody = [&](int x, int y) {
            return x >= kOutlineMargin && y >= kOutlineMargin && x < w - kOutlineMargin &&
                   y < h - kOutlineMargin;
        };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (inBody(x, y) || !Opaque(image, x, y)) continue;
                // Opaque in the margin means outline: it touches the body on a straight side.
                bool touchesBody = false;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    touchesBody |= inBody(x + dx, y + dy) && Opaque(image, x + dx, y + dy);
                EXPECT_TRUE(touchesBody) << x << "," << y;
            }
        }
    }
}

TEST_P(ArtItemTest, TopAndLeftRimsAreLighterThanBottomAndRight) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const Image image = GetParam().paint(seed);
        // The body pixel just inside the outline at each end of every column and row.
        auto lum = [&](int x, int y) { return Luminance(image.Get(x, y).ToColor()); };
        float top = 0, bottom = 0, left = 0, right = 0;
        for (int x = 0; x < image.width; ++x) {
            int lo = 0, hi = image.height - 1;
            while (lo < image.height && !Opaque(image, x, lo)) ++lo;
            while (hi >= 0 && !Opaque(image, x, hi)) --hi;
            if (hi - lo < 4) continue;
            top += lum(x, hi - 1);
            bottom += lum(x, lo + 1);
        }
        for (int y = 0; y < image.height; ++y) {
            int lo = 0, hi = image.width - 1;
            while (lo < image.width && !Opaque(image, lo, y)) ++lo;
            while (hi >= 0 && !Opaque(image, hi, y)) --hi;
            if (hi - lo < 4) continue;
            left += lum(lo + 1, y);
            right += lum(hi - 1, y);
        }
        EXPECT_GT(top, bottom);
        EXPECT_GT(left, right);
    }
}

TEST_P(ArtItemTest, StaysWithinASmallPalette) {
    const Image image = GetParam().paint(9);
    std::set<uint32_t> colours;
    for (const Rgba8& p : image.pixels)
        if (p.a != 0)
            colours.insert(static_cast<uint32_t>(p.r) << 24 | static_cast<uint32_t>(p.g) << 16 |
                           static_cast<uint32_t>(p.b) << 8 | p.a);
    // A few materials of five tones each plus their outlines; per-pixel colour noise goes far past
    // this.
    EXPECT_LE(colours.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Items, ArtItemTest, testing::ValuesIn(PiecesOf({ArtKind::Item})),
                         PieceName);

class ArtRepeatingTest : public testing::TestWithParam<ArtPiece> {};

TEST_P(ArtRepeatingTest, SolidWhereTheGroundOrSkyIs) {
    const ArtPiece& piece = GetParam();
    const Image image = piece.paint(4);
    const int solidRows =
        piece.kind == ArtKind::Backdrop || piece.tilesVertically ? image.height : image.height / 2;
    for (int y = 0; y < solidRows; ++y)
        for (int x = 0; x < image.width; ++x) ASSERT_EQ(image.Get(x, y).a, 255) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(TilesAndBackdrops, ArtRepeatingTest,
                         testing::ValuesIn(PiecesOf({ArtKind::Tile, ArtKind::Backdrop})),
                         PieceName);

// A picture of several repeats must be the single tile drawn repeated, pixel for pixel: then
// every texture wraps and every edge-aware pass saw the neighbouring repeat, so tiles join
// without a seam.
TEST(ArtTiling, ManyRepeatsInOnePictureEqualTheTileRepeated) {
    struct Case {
        const char* name;
        Image single, repeated;
        int across, down;
    };
    const SkyBackdropStyle smallSky{128, 64, 1};
    const SkyBackdropStyle twoSkies{128, 64, 2};
    const Case cases[] = {
        {"grass", PaintGrassTile(3), PaintGrassTile(3, 3), 3, 1},
        {"soil", PaintSoilTile(3), PaintSoilTile(3, 2, 2), 2, 2},
        {"concrete", PaintConcreteTile(3), PaintConcreteTile(3, 3), 3, 1},
        {"sky", PaintSkyBackdrop(3, smallSky), PaintSkyBackdrop(3, twoSkies), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.repeated.width, c.single.width * c.across);
        ASSERT_EQ(c.repeated.height, c.single.height * c.down);
        for (int y = 0; y < c.repeated.height; ++y)
            for (int x = 0; x < c.repeated.width; ++x)
                ASSERT_EQ(c.repeated.Get(x, y),
                          c.single.Get(x % c.single.width, y % c.single.height))
                    << x << "," << y;
    }
}

TEST(ArtGround, GrassTileStandsOnTheSoilTileSoil) {
    for (uint32_t seed : {1u, 4u}) {
        const Image grass = PaintGrassTile(seed), soil = PaintSoilTile(seed);
        ASSERT_EQ(grass.width, soil.width);
        // Below the turf the grass tile is the soil tile's soil, so a soil tile under it
        // continues it exactly as soil tiles continue each other.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < grass.width; ++x)
                ASSERT_EQ(grass.Get(x, y), soil.Get(x, y)) << x << "," << y;
        int clearTop = 0;
        for (int x = 0; x < grass.width; ++x) clearTop += grass.Get(x, grass.height - 1).a == 0;
        EXPECT_GT(clearTop, grass.width / 2) << "tufts stand up into open air";
    }
}

TEST(ArtUnits, ItemSizeFollowsThePixelsPerUnit) {
    EXPECT_EQ(kPixelsPerUnit, 32);
    EXPECT_EQ(UnitsToPixels(1), 32);
    EXPECT_EQ(UnitsToPixels(0.25f), 8);
    EXPECT_EQ(UnitsToPixels(0.001f), 1);
    const Image crate = PaintWoodenCrate(1, {{2, 1.5f}});
    EXPECT_EQ(crate.width, 64 + 2 * kOutlineMargin);
    EXPECT_EQ(crate.height, 48 + 2 * kOutlineMargin);
}

}  // namespace
}  // namespace qb
