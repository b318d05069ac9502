// Pictures as files: the codecs work on memory buffers, these join them with the file helpers.
// Reading sniffs the format from the content (PNG or JPEG), never from the file name; writing
// is atomic like every other write. Failures return an empty result or false and log.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/codecs/image_decode_limits.h"
#include "platform/core/image.h"

namespace qb::Files {

std::optional<Image> ReadImage(const std::filesystem::path& file, ImageDecodeLimits limits);
bool WritePng(const std::filesystem::path& file, const Image& image);
bool WriteJpeg(const std::filesystem::path& file, const Image& image, int quality = 90);

}  // namespace qb::Files
