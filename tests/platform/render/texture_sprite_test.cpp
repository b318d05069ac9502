// Textures and sprites without drawing: pixel access rules, file round trip, mesh order.
#include <gtest/gtest.h>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace qb {
namespace {

TEST(Texture, PixelAccessWrapsOnlyAlongXAndIgnoresWritesOutside) {
    auto t = Texture::Create(4, 2, {1, 2, 3, 4});
    t->SetPixel(3, 1, Rgba8{9, 9, 9, 9});
    EXPECT_EQ(t->GetPixelWrapX(-1, 1), (Rgba8{9, 9, 9, 9}));  // left of column 0: column 3
    EXPECT_EQ(t->GetPixelWrapX(7, 1), (Rgba8{9, 9, 9, 9}));
    EXPECT_EQ(t->GetPixelWrapX(0, 2), Rgba8{});  // no wrap in y
    EXPECT_EQ(t->GetPixel(-1, 1), Rgba8{});
    t->SetPixel(4, 0, Rgba8{7, 7, 7, 7});
    EXPECT_EQ(t->GetPixel(0, 0), (Rgba8{1, 2, 3, 4}));
    EXPECT_TRUE(t->hasPendingUpload());

    EXPECT_EQ(Texture::Create(0, 4), nullptr);
    EXPECT_EQ(Texture::Create(100000, 4), nullptr);
}

TEST(Texture, PngRoundTripResizesToTheFileAndBadBytesKeepThePicture) {
    auto source = Texture::Create(3, 2, {10, 20, 30, 255});
    source->SetPixel(2, 1, Rgba8{200, 0, 0, 128});
    std::vector<uint8_t> png = source->EncodeToPng();
    ASSERT_FALSE(png.empty());
    auto loaded = Texture::Create(8, 8);
    ASSERT_TRUE(loaded->LoadImage(png, kLargestPictureLimits));
    EXPECT_EQ(loaded->size(), (PixelSize{3, 2}));
    EXPECT_EQ(loaded->GetPixel(2, 1), (Rgba8{200, 0, 0, 128}));  // rows keep their order
    const uint8_t junk[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(loaded->LoadImage(junk, kLargestPictureLimits));
    EXPECT_EQ(loaded->size(), (PixelSize{3, 2}));
}

TEST(Sprite, MeshIsTopLeftTopRightBottomLeftBottomRightAroundThePivot) {
    auto texture = Texture::Create(64, 32);
    // A 32 x 16 pixel region at (32, 16), 32 pixels per unit, pivot at the bottom centre.
    auto s = Sprite::Create(texture, Rect{32, 16, 32, 16}, {0.5f, 0}, 32);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size(), (Vec2{1, 0.5f}));
    const auto& v = s->vertices();
    EXPECT_EQ(v[0], (Vec2{-0.5f, 0.5f}));  // A: top-left
    EXPECT_EQ(v[1], (Vec2{0.5f, 0.5f}));   // B: top-right
    EXPECT_EQ(v[2], (Vec2{-0.5f, 0}));     // C: bottom-left
    EXPECT_EQ(v[3], (Vec2{0.5f, 0}));
    EXPECT_EQ(s->uv()[0], (Vec2{0.5f, 1}));
    EXPECT_EQ(s->uv()[3], (Vec2{1, 0.5f}));
    Bounds b = s->bounds();
    EXPECT_EQ(b.center, (Vec2{0, 0.25f}));

    int x = 0, y = 0;
    ASSERT_TRUE(s->LocalToPixel({0.49f, 0.01f}, x, y));
    EXPECT_EQ(x, 63);
    EXPECT_EQ(y, 16);
    EXPECT_FALSE(s->LocalToPixel({0.6f, 0.1f}, x, y));

    EXPECT_EQ(Sprite::Create(texture, Rect{40, 0, 32, 8}), nullptr);  // past the right edge
    EXPECT_EQ(Sprite::Create(texture, Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 0), nullptr);
}

}  // namespace
}  // namespace qb
