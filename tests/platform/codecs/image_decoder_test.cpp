// Format sniffing goes by content, so a PNG named .jpg (or the reverse) still decodes.
#include "platform/codecs/image_decoder.h"

#include <gtest/gtest.h>

#include "platform/codecs/jpeg_codec.h"
#include "platform/codecs/png_codec.h"
#include "platform/codecs/test_pictures.h"

namespace qb {
namespace {

// Feeds encoder output and hand-made bytes to SniffImageFormat and DecodeImage, checking that PNG
// and JPEG are told apart and decoded, and that unrecognised or oversized input yields no image.
TEST(ImageDecoder, SniffsAndDecodesBothFormats) {
    const Image picture = test::DistinctPixels(6, 4);
    const std::vector<uint8_t> png = EncodePng(picture);
    const std::vector<uint8_t> jpeg = EncodeJpeg(picture);
    EXPECT_EQ(SniffImageFormat(png), ImageFormat::Png);
    EXPECT_EQ(SniffImageFormat(jpeg), ImageFormat::Jpeg);

    const auto fromPng = DecodeImage(png, kLargestPictureLimits);
    ASSERT_TRUE(fromPng);
    EXPECT_EQ(fromPng->pixels, picture.pixels);
    const auto fromJpeg = DecodeImage(jpeg, kLargestPictureLimits);
    ASSERT_TRUE(fromJpeg);
    // JPEG is lossy, so the pixels are not compared here as they are for PNG.
    EXPECT_EQ(fromJpeg->width, 6);
}

TEST(ImageDecoder, UnknownFormatsYieldNothing) {
    const std::vector<uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
    // Only the first four of the eight PNG signature bytes: a partial match is not enough.
    const std::vector<uint8_t> pngPrefix{0x89, 'P', 'N', 'G'};
    EXPECT_EQ(SniffImageFormat(gif), ImageFormat::Unknown);
    EXPECT_EQ(SniffImageFormat(pngPrefix), ImageFormat::Unknown);
    EXPECT_FALSE(DecodeImage(gif, kLargestPictureLimits));
    EXPECT_FALSE(DecodeImage({}, kLargestPictureLimits));
}

TEST(ImageDecoder, PassesTheSizeCapOn) {
    const std::vector<uint8_t> png = EncodePng(test::DistinctPixels(10, 10));
    // Both edges are one pixel over their limit, so the picture is refused although its format is
    // known.
    EXPECT_FALSE(DecodeImage(png, {.maxWidth = 9, .maxHeight = 9}));
}

}  // namespace
}  // namespace qb
