// PNG: pixels and row order survive a round trip, files are top-down, and bad or oversized
// input is refused without allocating the claimed size.
#include "platform/codecs/png_codec.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <string>

#include "platform/codecs/test_pictures.h"

namespace qb {
namespace {

TEST(PngCodec, RoundTripKeepsEveryPixelAndAlpha) {
    const Image original = test::DistinctPixels(7, 5);
    const std::vector<uint8_t> png = EncodePng(original);
    ASSERT_FALSE(png.empty());
    const auto decoded = DecodePng(png, kLargestPictureLimits);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(PngCodec, FileRowsAreTopDown) {
    // Read the file with libpng directly, top row first: it must be the Image's highest row.
    const Image original = test::DistinctPixels(4, 3);
    const std::vector<uint8_t> png = EncodePng(original);
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&info, png.data(), png.size()));
    info.format = PNG_FORMAT_RGBA;
    std::vector<Rgba8> fileOrder(12);
    ASSERT_TRUE(png_image_finish_read(&info, nullptr, fileOrder.data(), 0, nullptr));
    EXPECT_EQ(fileOrder.front(), original.Get(0, 2));  // file's first pixel = upper-left
    EXPECT_EQ(fileOrder.back(), original.Get(3, 0));   // file's last pixel = lower-right
}

TEST(PngCodec, RejectsCorruptData) {
    const std::vector<uint8_t> png = EncodePng(test::DistinctPixels(16, 16));
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> damaged = png;
    damaged[damaged.size() / 2] ^= 0xFF;  // inside the compressed pixels: CRC mismatch
    const std::vector<uint8_t> noise{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const auto& bad : {truncated, damaged, noise, std::vector<uint8_t>{}})
        EXPECT_FALSE(DecodePng(bad, kLargestPictureLimits)) << "size " << bad.size();
}

TEST(PngCodec, SizeCapIsInclusive) {
    const std::vector<uint8_t> png = EncodePng(test::DistinctPixels(20, 10));
    EXPECT_TRUE(DecodePng(png, {.maxWidth = 20, .maxHeight = 10}));
    EXPECT_FALSE(DecodePng(png, {.maxWidth = 19, .maxHeight = 10}));
    EXPECT_FALSE(DecodePng(png, {.maxWidth = 20, .maxHeight = 9}));
    EXPECT_FALSE(DecodePng(png, {})) << "no stated cap refuses every picture";
}

TEST(PngCodec, RefusesHugeDeclaredSizeBeforeAllocating) {
    // Valid headers with an empty image data chunk. 100000 x 100000 is over every cap; 8192 x
    // 8192 is within the largest cap, but a file of a few dozen bytes cannot hold it (even one
    // bit per pixel would take 8 kB of compressed data), so it is refused before the 256 MiB
    // of pixels are reserved: the warning says so instead of failing later on the pixel data.
    for (uint32_t edge : {100000u, 8192u}) {
        const std::vector<uint8_t> png = test::PngWithHeaderOnly(edge, edge);
        ASSERT_LT(png.size(), 100u);
        test::LoggedWarnings warnings;
        EXPECT_FALSE(DecodePng(png, kLargestPictureLimits));
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_TRUE(warnings.AnyContains(edge > 8192 ? "over the size cap" : "cannot hold"))
            << warnings.lines.front();
    }
    // A real picture that compresses extremely well is still within what its file can hold.
    const Image flat(2000, 1000, Rgba8{7, 7, 7, 255});
    const std::vector<uint8_t> png = EncodePng(flat);
    const auto decoded = DecodePng(png, kLargestPictureLimits);
    ASSERT_TRUE(decoded) << png.size() << " bytes";
    EXPECT_EQ(decoded->pixels, flat.pixels);
}

TEST(PngCodec, EncodeRejectsInvalidImage) {
    EXPECT_TRUE(EncodePng(Image{}).empty());
    Image inconsistent(4, 4);
    inconsistent.pixels.pop_back();
    EXPECT_TRUE(EncodePng(inconsistent).empty());
}

}  // namespace
}  // namespace qb
