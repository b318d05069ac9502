// libpng's simplified API does its own setjmp error handling and reports through
// png_image::message, so no longjmp ever crosses C++ frames here. A negative row stride tells
// libpng to walk the buffer from its last row, which is exactly the bottom-up Image layout.
#include "platform/codecs/png_codec.h"

#include <png.h>

#include <string>

#include "platform/core/log.h"

namespace qb {
namespace {
static_assert(sizeof(Rgba8) == 4, "Image pixels must be tightly packed RGBA8");

png_int_32 BottomUpStride(int width) {
    return -static_cast<png_int_32>(width) * 4;
}

// Deflate turns at best 2 bits into 258 bytes, so no zlib stream inflates to more than 1032
// times its own size, and a PNG's pixel data is at least one filter byte plus one bit per pixel
// for each row. A header declaring more rows than the file could possibly carry is a lie told
// to make the decoder reserve the whole picture before the data runs out.
bool FileCanHoldPixels(size_t fileBytes, unsigned long long width, unsigned long long height) {
    constexpr unsigned long long kMaxDeflateRatio = 1032;
    const unsigned long long leastPixelBytes = height * (1 + (width + 7) / 8);
    return leastPixelBytes <= static_cast<unsigned long long>(fileBytes) * kMaxDeflateRatio;
}
}  // namespace

std::vector<uint8_t> EncodePng(const Image& image) {
    if (!image.IsValid()) {
        Log::Warning("[png] cannot encode an empty or inconsistent image");
        return {};
    }
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    info.format = PNG_FORMAT_RGBA;

    const void* pixels = image.pixels.data();
    png_alloc_size_t size = 0;
    // First pass measures, second pass writes.
    if (!png_image_write_to_memory(&info, nullptr, &size, 0, pixels, BottomUpStride(image.width),
                                   nullptr)) {
        Log::Warning(std::string("[png] encode failed: ") + info.message);
        png_image_free(&info);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&info, out.data(), &size, 0, pixels, BottomUpStride(image.width),
                                   nullptr)) {
        Log::Warning(std::string("[png] encode failed: ") + info.message);
        png_image_free(&info);
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<Image> DecodePng(std::span<const uint8_t> bytes, ImageDecodeLimits limits) {
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&info, bytes.data(), bytes.size())) {
        Log::Warning(std::string("[png] not a readable PNG: ") + info.message);
        png_image_free(&info);
        return std::nullopt;
    }
    if (!limits.Allows(info.width, info.height)) {
        Log::Warning("[png] refused a " + std::to_string(info.width) + " x " +
                     std::to_string(info.height) + " picture (over the size cap of " +
                     std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight) +
                     ")");
        png_image_free(&info);
        return std::nullopt;
    }
    if (!FileCanHoldPixels(bytes.size(), info.width, info.height)) {
        Log::Warning("[png] refused a " + std::to_string(info.width) + " x " +
                     std::to_string(info.height) + " picture: a " + std::to_string(bytes.size()) +
                     "-byte file cannot hold that many pixels");
        png_image_free(&info);
        return std::nullopt;
    }
    info.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(info.width), static_cast<int>(info.height));
    if (!png_image_finish_read(&info, nullptr, image.pixels.data(), BottomUpStride(image.width),
                               nullptr)) {
        Log::Warning(std::string("[png] decode failed: ") + info.message);
        png_image_free(&info);
        return std::nullopt;
    }
    return image;
}

}  // namespace qb
