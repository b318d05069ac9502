// JPEG decoding under the caps the game uses for mod pictures; whatever decodes must encode
// again and that encoding decode to a picture of the same size.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/codecs/jpeg_codec.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qb::Log::SetPrintLevel(qb::LogLevel::Error), true);
    (void)quiet;
    const qb::ImageDecodeLimits limits = qb::ImageDecodeLimits::Square(1024);
    std::optional<qb::Image> image = qb::DecodeJpeg(std::span(data, size), limits);
    if (!image) return 0;
    if (!image->IsValid()) __builtin_trap();
    for (const qb::Rgba8& pixel : image->pixels)
        if (pixel.a != 255) __builtin_trap();
    std::optional<qb::Image> again = qb::DecodeJpeg(qb::EncodeJpeg(*image), limits);
    if (!again || again->width != image->width || again->height != image->height) __builtin_trap();
    return 0;
}
