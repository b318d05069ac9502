// zlib streams (RFC 1950: a 2-byte header, deflate data and an Adler-32 check), the format of
// the compressed icons and previews inside save files. Inflating always takes a cap on the
// output size, since the input comes from files players pass around.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qb::Zlib {

inline constexpr size_t kDefaultMaxInflatedBytes = size_t{64} << 20;  // 64 MiB

// Compresses at zlib's default level. Never fails for valid input (empty input is allowed).
std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

// Inflates one complete zlib stream. Corrupt or truncated data, trailing garbage, or output
// larger than maxOutputBytes yields nullopt and a "[zlib]" warning.
std::optional<std::vector<uint8_t>> Inflate(std::span<const uint8_t> bytes,
                                            size_t maxOutputBytes = kDefaultMaxInflatedBytes);

}  // namespace qb::Zlib
