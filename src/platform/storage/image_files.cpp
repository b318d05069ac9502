/*
 * Joins the in-memory codecs to the file helpers. Reading loads the whole file before decoding it
 * under the caller's limits; writing finishes encoding first and treats an empty buffer as
 * failure, so a failed encode never touches an existing picture.
 */
#include "platform/storage/image_files.h"

#include "platform/codecs/image_decoder.h"
#include "platform/codecs/jpeg_codec.h"
#include "platform/codecs/png_codec.h"
#include "platform/storage/file_io.h"

namespace qb::Files {

std::optional<Image> ReadImage(const std::filesystem::path& file, ImageDecodeLimits limits) {
    auto bytes = ReadBytes(file);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes, limits);
}

bool WritePng(const std::filesystem::path& file, const Image& image) {
    const std::vector<uint8_t> png = EncodePng(image);
    return !png.empty() && WriteBytes(file, png);
}

bool WriteJpeg(const std::filesystem::path& file, const Image& image, int quality) {
    const std::vector<uint8_t> jpeg = EncodeJpeg(image, quality);
    return !jpeg.empty() && WriteBytes(file, jpeg);
}

}  // namespace qb::Files
