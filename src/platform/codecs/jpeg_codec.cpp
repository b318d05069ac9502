// The stb implementations live in this file only, with static linkage, so they cannot clash
// with the copy of stb that other libraries (ImGui's package) link. stb's global "flip on
// load/write" switches are left alone: rows are flipped here, which keeps both functions safe
// to call from worker threads.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include "platform/codecs/jpeg_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/log.h"

namespace qb {
namespace {
void AppendToBuffer(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
    if (!image.IsValid()) {
        Log::Warning("[jpeg] cannot encode an empty or inconsistent image");
        return {};
    }
    const size_t w = static_cast<size_t>(image.width), h = static_cast<size_t>(image.height);
    std::vector<uint8_t> topDown(w * h * 3);
    for (size_t fileRow = 0; fileRow < h; ++fileRow) {
        const Rgba8* src = &image.pixels[(h - 1 - fileRow) * w];
        uint8_t* dst = &topDown[fileRow * w * 3];
        for (size_t x = 0; x < w; ++x) {
            dst[x * 3 + 0] = src[x].r;
            dst[x * 3 + 1] = src[x].g;
            dst[x * 3 + 2] = src[x].b;
        }
    }
    std::vector<uint8_t> out;
    if (!stbi_write_jpg_to_func(&AppendToBuffer, &out, image.width, image.height, 3, topDown.data(),
                                Clamp(quality, 1, 100))) {
        Log::Warning("[jpeg] encode failed");
        return {};
    }
    return out;
}

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, ImageDecodeLimits limits) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        Log::Warning("[jpeg] no data to decode");
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads the header only, so a huge declared size is refused before any allocation.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        Log::Warning(std::string("[jpeg] not a readable JPEG: ") + stbi_failure_reason());
        return std::nullopt;
    }
    if (!limits.Allows(w, h)) {
        Log::Warning("[jpeg] refused a " + std::to_string(w) + " x " + std::to_string(h) +
                     " picture (over the size cap)");
        return std::nullopt;
    }
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4), &stbi_image_free);
    if (!decoded) {
        Log::Warning(std::string("[jpeg] decode failed: ") + stbi_failure_reason());
        return std::nullopt;
    }
    Image image(w, h);
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    for (int fileRow = 0; fileRow < h; ++fileRow) {
        std::memcpy(&image.pixels[static_cast<size_t>(h - 1 - fileRow) * w],
                    decoded.get() + static_cast<size_t>(fileRow) * rowBytes, rowBytes);
    }
    return image;
}

}  // namespace qb
