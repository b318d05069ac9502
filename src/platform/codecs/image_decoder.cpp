/*
 * Chooses a codec from a buffer's leading bytes and passes the buffer and the size limits on to it
 * unchanged; data that matches neither signature ends in a warning and nullopt.
 */
#include "platform/codecs/image_decoder.h"

#include <algorithm>
#include <array>

#include "platform/codecs/jpeg_codec.h"
#include "platform/codecs/png_codec.h"
#include "platform/core/log.h"

namespace qb {

ImageFormat SniffImageFormat(std::span<const uint8_t> bytes) {
    static constexpr std::array<uint8_t, 8> kPngMagic{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::array<uint8_t, 3> kJpegMagic{0xFF, 0xD8, 0xFF};
    auto startsWith = [&](auto magic) {
        // The size test must come first, because std::equal reads magic.size() bytes from the
        // buffer: 5 bytes can never match the 8-byte PNG signature, and an empty buffer matches
        // nothing.
        return bytes.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    if (startsWith(kPngMagic)) return ImageFormat::Png;
    if (startsWith(kJpegMagic)) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, ImageDecodeLimits limits) {
    switch (SniffImageFormat(bytes)) {
        case ImageFormat::Png:
            return DecodePng(bytes, limits);
        case ImageFormat::Jpeg:
            return DecodeJpeg(bytes, limits);
        case ImageFormat::Unknown:
            break;
    }
    Log::Warning("[image] data is neither PNG nor JPEG");
    return std::nullopt;
}

}  // namespace qb
