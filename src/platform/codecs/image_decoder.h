// "Decode any picture": looks at the first bytes of a buffer to tell PNG from JPEG and hands it
// to the right codec. Used for pictures whose type the player or a server chose.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/codecs/image_decode_limits.h"
#include "platform/core/image.h"

namespace qb {

enum class ImageFormat { Unknown, Png, Jpeg };

// Judges by the signature only (PNG: 8-byte magic; JPEG: FF D8 FF), never by a file name.
ImageFormat SniffImageFormat(std::span<const uint8_t> bytes);

// nullopt (and a "[image]" warning) for an unknown format; otherwise as DecodePng/DecodeJpeg.
std::optional<Image> DecodeImage(std::span<const uint8_t> bytes, ImageDecodeLimits limits);

}  // namespace qb
