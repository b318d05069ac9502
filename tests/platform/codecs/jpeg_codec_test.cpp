// JPEG: lossy but close after a round trip, correctly oriented, opaque; bad input refused.
#include "platform/codecs/jpeg_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/codecs/test_pictures.h"

namespace qb {
namespace {

// Left-to-right red ramp, bottom-to-top green ramp; blue marks the lower half.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 255 / (width - 1)),
                       static_cast<uint8_t>(y * 255 / (height - 1)),
                       static_cast<uint8_t>(y < height / 2 ? 200 : 20), 255});
    return image;
}

TEST(JpegCodec, RoundTripIsCloseAndOriented) {
    const Image original = Gradient(48, 32);
    const std::vector<uint8_t> jpeg = EncodeJpeg(original, 95);
    ASSERT_GT(jpeg.size(), 3u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const auto decoded = DecodeJpeg(jpeg);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 48);
    ASSERT_EQ(decoded->height, 32);
    long totalError = 0;
    int worst = 0;
    for (size_t i = 0; i < original.pixels.size(); ++i) {
        const Rgba8 a = original.pixels[i], b = decoded->pixels[i];
        EXPECT_EQ(b.a, 255);
        for (int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
            totalError += std::abs(d);
            worst = std::max(worst, std::abs(d));
        }
    }
    const double meanError = static_cast<double>(totalError) / (original.pixels.size() * 3);
    EXPECT_LT(meanError, 4.0);
    EXPECT_LT(worst, 48);
    // Orientation: the lower half is the blue one, green grows upwards.
    EXPECT_GT(decoded->Get(24, 4).b, 150);
    EXPECT_LT(decoded->Get(24, 28).b, 70);
    EXPECT_LT(decoded->Get(5, 0).g, 40);
    EXPECT_GT(decoded->Get(5, 31).g, 215);
}

TEST(JpegCodec, AlphaIsDroppedOnEncode) {
    const Image seeThrough(8, 8, {10, 200, 90, 0});
    const auto decoded = DecodeJpeg(EncodeJpeg(seeThrough));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Get(3, 3).a, 255);
    EXPECT_NEAR(decoded->Get(3, 3).g, 200, 6);
}

TEST(JpegCodec, RejectsCorruptData) {
    const std::vector<uint8_t> startOnly{0xFF, 0xD8, 0xFF};
    const std::vector<uint8_t> noise{0xFF, 0xD8, 0xFF, 0x13, 0x37, 0x00, 0x42, 0x99};
    for (const auto& bad : {startOnly, noise, std::vector<uint8_t>{}})
        EXPECT_FALSE(DecodeJpeg(bad)) << "size " << bad.size();
}

TEST(JpegCodec, SizeCapAppliesBeforeDecoding) {
    const std::vector<uint8_t> jpeg = EncodeJpeg(Gradient(40, 24));
    EXPECT_TRUE(DecodeJpeg(jpeg, {.maxWidth = 40, .maxHeight = 24}));
    EXPECT_FALSE(DecodeJpeg(jpeg, {.maxWidth = 39, .maxHeight = 24}));
    EXPECT_FALSE(DecodeJpeg(test::JpegWithHeaderOnly(60000, 60000)));
}

TEST(JpegCodec, EncodeRejectsInvalidImage) {
    EXPECT_TRUE(EncodeJpeg(Image{}).empty());
}

}  // namespace
}  // namespace qb
