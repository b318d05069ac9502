// zlib streams as found in save files: inflating under a cap, and a round trip of whatever
// inflated (and of the raw input) through compress and inflate.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/codecs/zlib_stream.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qb::Log::SetPrintLevel(qb::LogLevel::Error), true);
    (void)quiet;
    constexpr size_t kCap = size_t{1} << 20;
    const std::span<const uint8_t> input(data, size);
    std::optional<std::vector<uint8_t>> inflated = qb::Zlib::Inflate(input, kCap);
    if (inflated && inflated->size() > kCap) __builtin_trap();
    const std::span<const uint8_t> plain = inflated ? std::span<const uint8_t>(*inflated) : input;
    std::optional<std::vector<uint8_t>> back = qb::Zlib::Inflate(qb::Zlib::Compress(plain), kCap);
    if (!back || !std::equal(back->begin(), back->end(), plain.begin(), plain.end()))
        __builtin_trap();
    return 0;
}
