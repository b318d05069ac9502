// The texture atlas: the rectangle allocator of one page, and pictures drawn from shared pages
// (one batch for many pictures, painted pixels shown at once and only in their own rectangle,
// space given back when a picture goes).
#include "platform/render/texture_atlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/atlas_allocator.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "render_test_scene.h"

namespace qb {
namespace {

bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(AtlasAllocator, FillsThePageWithoutOverlapsUntilFull) {
    AtlasAllocator page(128, 128);
    std::vector<AtlasRect> placed;
    // Mixed sizes, as creature parts come: the page fills up and then refuses.
    for (int i = 0; i < 400; ++i) {
        int w = 3 + (i * 7) % 19, h = 4 + (i * 5) % 23;
        auto rect = page.Place(w, h);
        if (!rect) break;
        EXPECT_EQ(rect->width, w);
        EXPECT_EQ(rect->height, h);
        EXPECT_TRUE(rect->x >= 0 && rect->y >= 0 && rect->x + w <= 128 && rect->y + h <= 128);
        for (const AtlasRect& other : placed) ASSERT_FALSE(Overlap(*rect, other)) << i;
        placed.push_back(*rect);
    }
    EXPECT_GT(placed.size(), 60u) << "the page is used, not wasted";
    EXPECT_LT(placed.size(), 400u) << "and is full at some point";
    EXPECT_FALSE(page.Place(20, 20));
    EXPECT_EQ(page.placedCount(), static_cast<int>(placed.size()));
}

TEST(AtlasAllocator, RefusesEmptyAndOversizedRequests) {
    AtlasAllocator page(64, 32);
    EXPECT_FALSE(page.Place(0, 4));
    EXPECT_FALSE(page.Place(4, -1));
    EXPECT_FALSE(page.Place(65, 4));
    EXPECT_FALSE(page.Place(4, 33));
    EXPECT_TRUE(page.Place(64, 32));
    EXPECT_FALSE(page.Place(1, 1)) << "full";
}

TEST(AtlasAllocator, FreedSpaceServesLaterRequests) {
    AtlasAllocator page(64, 64);
    std::vector<AtlasRect> quarters;
    for (int i = 0; i < 4; ++i) quarters.push_back(*page.Place(32, 32));
    EXPECT_FALSE(page.Place(32, 32));

    page.Free(quarters[1]);
    auto again = page.Place(32, 32);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, quarters[1]) << "the freed quarter is reused";

    // Two neighbours on one shelf merge into one span a wider picture fits in.
    page.Free(quarters[0]);
    page.Free(*again);
    auto wide = page.Place(64, 32);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->y, quarters[0].y);

    // With everything given back, the shelves go too: one picture can take the whole page.
    page.Free(*wide);
    page.Free(quarters[2]);
    page.Free(quarters[3]);
    EXPECT_TRUE(page.empty());
    EXPECT_TRUE(page.Place(64, 64));
}

// Pictures drawn through a small atlas in the shared picture fixture: one atlas page of 32
// pixels holds two 8 x 8 pictures with their borders and a few more; 1 texel = 1 pixel here.
class TextureAtlasDrawing : public test::RenderSceneTest {
  protected:
    TexturePtr Member(Rgba8 c, int w = 8, int h = 8) {
        TexturePtr t = Texture::Create(w, h, c);
        t->JoinAtlas(atlas);
        return t;
    }
    SpriteRenderer& Show(const TexturePtr& texture, Vec2 at) {
        return Object("sprite", at)
            .AddComponent<SpriteRenderer>(Sprite::Create(texture, {0.5f, 0.5f}, 4));
    }
    int Batches() { return scene.System<RenderWorld>().lastStats().batches; }

    std::shared_ptr<TextureAtlas> atlas = TextureAtlas::Create(32, 1);
};

TEST_F(TextureAtlasDrawing, PicturesOfOneAtlasDrawInOneBatch) {
    TexturePtr red = Member(test::kRed), blue = Member(test::kBlue);
    Show(red, {-2, 0});
    Show(blue, {2, 0});
    Image image = Render();
    EXPECT_EQ(Batches(), 1);
    EXPECT_EQ(atlas->placedCount(), 2);
    EXPECT_EQ(At(image, {-2, 0}), test::kRed);
    EXPECT_EQ(At(image, {2, 0}), test::kBlue);
    // Each picture's edge texels are its own, and just past them is nothing.
    EXPECT_EQ(At(image, {-2.9f, 0.9f}), test::kRed);
    EXPECT_EQ(At(image, {-1.1f, -0.9f}), test::kRed);
    EXPECT_EQ(At(image, {-0.9f, 0}), test::kBlack);
    EXPECT_EQ(At(image, {0.9f, 0}), test::kBlack);
}

TEST_F(TextureAtlasDrawing, PaintedPixelsShowAtOnceAndOnlyInTheirPicture) {
    TexturePtr red = Member(test::kRed), green = Member(test::kGreen);
    Show(red, {-2, 0});
    Show(green, {2, 0});
    Render();
    // Paint the whole red picture, edges included, between two frames.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) red->SetPixel(x, y, test::kWhite);
    red->SetPixel(0, 0, test::kBlue);
    Image image = Render();
    EXPECT_EQ(At(image, {-2, 0}), test::kWhite);
    EXPECT_EQ(At(image, {-2.9f, -0.9f}), test::kBlue) << "the corner texel";
    for (float x : {1.1f, 2.0f, 2.9f})
        for (float y : {-0.9f, 0.0f, 0.9f})
            EXPECT_EQ(At(image, {x, y}), test::kGreen) << "the neighbour is untouched " << x;
    EXPECT_EQ(At(image, {-0.9f, 0}), test::kBlack);
    EXPECT_EQ(red->GetPixel(3, 3), test::kWhite) << "the picture keeps its own CPU copy";
}

TEST_F(TextureAtlasDrawing, APictureThatGoesGivesItsPlaceBack) {
    SpriteRenderer* first = nullptr;
    {
        TexturePtr red = Member(test::kRed, 14, 14);
        first = &Show(red, {0, 0});
        Render();
        EXPECT_EQ(atlas->placedCount(), 1);
    }
    scene.Destroy(first->gameObject());
    scene.Frame(0.02f);
    EXPECT_EQ(atlas->placedCount(), 0);
    EXPECT_EQ(atlas->pagesInUse(), 0) << "an empty page frees its memory";

    // A newcomer of the same size takes the place and shows none of the former picture.
    TexturePtr green = Member(test::kGreen, 14, 14);
    green->SetPixel(13, 13, Rgba8{});
    Show(green, {0, 0});
    Image image = Render();
    EXPECT_EQ(atlas->placedCount(), 1);
    EXPECT_EQ(At(image, {0, 0}), test::kGreen);
    EXPECT_EQ(At(image, {1.6f, 1.6f}), test::kBlack) << "its own transparent texel";
}

TEST_F(TextureAtlasDrawing, PicturesTheAtlasCannotTakeDrawOnTheirOwn) {
    // The 32-pixel page takes one 20 x 20 picture; the second does not fit.
    TexturePtr red = Member(test::kRed, 20, 20), blue = Member(test::kBlue, 20, 20);
    Show(red, {-1.5f, 0});
    Show(blue, {1.5f, 0});
    Image image = Render();
    EXPECT_EQ(atlas->placedCount(), 1);
    EXPECT_EQ(Batches(), 2);
    EXPECT_EQ(At(image, {-3.5f, 0}), test::kRed);
    EXPECT_EQ(At(image, {3.5f, 0}), test::kBlue);
}

}  // namespace
}  // namespace qb
