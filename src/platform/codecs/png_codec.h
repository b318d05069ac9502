// PNG encoding and decoding between memory buffers and qb::Image, through libpng.
// Image rows are bottom-up and file rows top-down; both functions flip, so the lower-left pixel
// of an Image is the first pixel of the last row in the file. Decoded pictures are always RGBA8.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/codecs/image_decode_limits.h"
#include "platform/core/image.h"

namespace qb {

// Encodes an 8-bit RGBA PNG. Returns an empty buffer (and logs) for an invalid image.
std::vector<uint8_t> EncodePng(const Image& image);

// Decodes any PNG libpng reads (palette, grey, 16-bit, interlaced) to RGBA8.
// Corrupt data, a size beyond `limits`, or a size the file is too short to hold yields nullopt
// and a "[png]" warning; both sizes are judged from the header, before any pixel memory.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, ImageDecodeLimits limits);

}  // namespace qb
