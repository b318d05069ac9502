// JPEG: lossy but close after a round trip, correctly oriented, opaque; bad, truncated and
// oversized input refused with a reason, before any pixel memory for an oversized one.
#include "platform/codecs/jpeg_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/codecs/test_pictures.h"

namespace qb {
namespace {

constexpr std::array<uint8_t, 2> kFrameMarker{0xFF, 0xC0};  // baseline frame header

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
    const auto decoded = DecodeJpeg(jpeg, kLargestPictureLimits);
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
    const auto decoded = DecodeJpeg(EncodeJpeg(seeThrough), kLargestPictureLimits);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Get(3, 3).a, 255);
    EXPECT_NEAR(decoded->Get(3, 3).g, 200, 6);
}

TEST(JpegCodec, GreyPicturesDecodeAsOpaqueGrey) {
    // A one-channel file, as cameras and editors write for black-and-white pictures.
    const std::vector<uint8_t> grey = test::GreyJpeg(16, 8, 90);
    const auto decoded = DecodeJpeg(grey, kLargestPictureLimits);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 16);
    const Rgba8 pixel = decoded->Get(3, 3);
    EXPECT_NEAR(pixel.r, 90, 3);
    EXPECT_EQ(pixel.r, pixel.g);
    EXPECT_EQ(pixel.g, pixel.b);
    EXPECT_EQ(pixel.a, 255);
}

TEST(JpegCodec, CorruptAndTruncatedDataIsRefusedWithAReason) {
    const std::vector<uint8_t> jpeg = EncodeJpeg(Gradient(48, 32), 90);
    auto prefix = [&](size_t length) {
        return std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(length));
    };
    // JPEG carries no checksum, so damage is found only where it breaks the structure: an end
    // marker in the middle of the pixel data.
    std::vector<uint8_t> damaged = jpeg;
    damaged[jpeg.size() - 40] = 0xFF;
    damaged[jpeg.size() - 39] = 0xD9;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"start marker only", {0xFF, 0xD8, 0xFF}},
        // Nine bytes: a start marker and a Huffman table segment that claims more than it has.
        {"nine-byte table", {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x1F, 0x00, 0xFF, 0xFF}},
        {"unknown marker", {0xFF, 0xD8, 0xFF, 0x13, 0x37, 0x00, 0x42, 0x99}},
        {"frame header only", test::JpegWithHeaderOnly(40, 30)},
        {"cut in the header", prefix(100)},
        {"cut in the pixels", prefix(jpeg.size() - 60)},
        {"end marker missing", prefix(jpeg.size() - 2)},
        {"end marker among the pixels", damaged},
    };
    for (const auto& c : cases) {
        test::LoggedWarnings warnings;
        EXPECT_FALSE(DecodeJpeg(c.bytes, kLargestPictureLimits)) << c.what;
        ASSERT_EQ(warnings.lines.size(), 1u) << c.what;
        const std::string& line = warnings.lines.front();
        EXPECT_TRUE(line.starts_with("[jpeg] ")) << line;
        EXPECT_GT(line.size(), line.find(": ") + 6)
            << c.what << ": the reason is missing: " << line;
    }
}

TEST(JpegCodec, SizeCapIsReadFromTheHeaderBeforeDecoding) {
    const std::vector<uint8_t> jpeg = EncodeJpeg(Gradient(40, 24));
    EXPECT_TRUE(DecodeJpeg(jpeg, {.maxWidth = 40, .maxHeight = 24}));
    EXPECT_FALSE(DecodeJpeg(jpeg, {.maxWidth = 39, .maxHeight = 24}));
    EXPECT_FALSE(DecodeJpeg(jpeg, {.maxWidth = 40, .maxHeight = 23}));
    EXPECT_FALSE(DecodeJpeg(jpeg, {})) << "no stated cap refuses every picture";
    // A real file whose frame header is changed to claim 60000 x 60000: refused for its size,
    // before the pixel data (far too short for that size) is looked at.
    std::vector<uint8_t> lying = jpeg;
    const auto frame =
        std::search(lying.begin(), lying.end(), kFrameMarker.begin(), kFrameMarker.end());
    ASSERT_NE(frame, lying.end());
    const size_t at = static_cast<size_t>(frame - lying.begin());
    for (size_t i : {at + 5, at + 7}) {  // height, then width, big-endian
        lying[i] = 60000 >> 8;
        lying[i + 1] = 60000 & 0xFF;
    }
    test::LoggedWarnings warnings;
    EXPECT_FALSE(DecodeJpeg(lying, kLargestPictureLimits));
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_TRUE(warnings.AnyContains("refused a 60000 x 60000 picture")) << warnings.lines.front();
}

TEST(JpegCodec, EncodeRejectsInvalidImage) {
    EXPECT_TRUE(EncodeJpeg(Image{}).empty());
}

}  // namespace
}  // namespace qb
