// PNG decoding under the caps the game uses for mod pictures; whatever decodes must encode and
// decode again to the same pixels. libpng is not instrumented, so the fuzzer cannot learn to
// get a chunk's checksum right: each input is decoded as it is and once more with every chunk's
// CRC recomputed, which lets mutated chunks reach the code behind the checksum.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/codecs/png_codec.h"
#include "platform/core/log.h"

namespace {
uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The same bytes with the CRC of every complete chunk after the signature made correct.
std::vector<uint8_t> WithRepairedChecksums(std::span<const uint8_t> png) {
    std::vector<uint8_t> out(png.begin(), png.end());
    size_t at = 8;
    while (at + 12 <= out.size()) {
        const uint64_t length = BigEndian32(&out[at]);
        if (length > out.size() - at - 12) break;
        const uint32_t crc =
            static_cast<uint32_t>(crc32(0, &out[at + 4], static_cast<uInt>(length + 4)));
        const size_t crcAt = at + 8 + static_cast<size_t>(length);
        for (int i = 0; i < 4; ++i) out[crcAt + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at = crcAt + 4;
    }
    return out;
}

void DecodeAndRoundTrip(std::span<const uint8_t> bytes) {
    const qb::ImageDecodeLimits limits = qb::ImageDecodeLimits::Square(1024);
    std::optional<qb::Image> image = qb::DecodePng(bytes, limits);
    if (!image) return;
    if (!image->IsValid()) __builtin_trap();
    std::optional<qb::Image> again = qb::DecodePng(qb::EncodePng(*image), limits);
    if (!again || again->pixels != image->pixels) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qb::Log::SetPrintLevel(qb::LogLevel::Error), true);
    (void)quiet;
    const std::span<const uint8_t> bytes(data, size);
    DecodeAndRoundTrip(bytes);
    DecodeAndRoundTrip(WithRepairedChecksums(bytes));
    return 0;
}
