// JPEG encoding and decoding between memory and qb::Image, through libjpeg-turbo.
// JPEG has no alpha: encoding drops it, decoding yields opaque pixels. Rows are flipped between
// the bottom-up Image and the top-down file, as for PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/codecs/image_decode_limits.h"
#include "platform/core/image.h"

namespace qb {

// quality: 1 (smallest) .. 100 (best); clamped. Empty buffer (and a log line) on failure.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 90);

// Baseline and progressive JPEG, grey or colour (CMYK is refused). Corrupt or truncated data, or
// a size beyond `limits` (read from the header before any pixel memory is reserved), yields
// nullopt and a "[jpeg]" warning that says why.
std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, ImageDecodeLimits limits);

}  // namespace qb
