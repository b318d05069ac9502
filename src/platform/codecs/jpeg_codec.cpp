// JPEG through libjpeg-turbo. The library reports fatal errors by calling back into us; the
// callback longjmps to the setjmp of the step that was running. Each step (header, pixels,
// encode) therefore runs in a function of its own whose frame holds no C++ object with a
// destructor, so the jump never skips one, and every step leaves its state in a struct the
// caller owns and cleans up.
//
// Decoding is strict: any warning of corrupt data (a truncated file, a damaged segment) fails
// the decode instead of handing back a half-grey picture, which also stops the work on a
// damaged file early. A progressive file is limited to kMaxScans scans, since each scan costs a
// pass over the whole picture.
#include "platform/codecs/jpeg_codec.h"

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"

namespace qb {
namespace {
static_assert(sizeof(Rgba8) == 4, "Image pixels must be tightly packed RGBA8");

constexpr int kMaxScans = 256;

struct ErrorTrap {
    jpeg_error_mgr manager;  // first member: the library's `err` pointer points at the trap
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info, const char* message) {
    ErrorTrap* trap = reinterpret_cast<ErrorTrap*>(info->err);
    std::snprintf(trap->message, sizeof(trap->message), "%s", message);
    std::longjmp(trap->jump, 1);
}

[[noreturn]] void ExitOnError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, message);
    JumpOut(info, message);
}

// Level -1 is a warning about the data (corrupt or truncated); higher levels are trace output.
void ExitOnWarning(j_common_ptr info, int level) {
    if (level < 0) ExitOnError(info);
}

void LimitScans(j_common_ptr info) {
    if (!info->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        JumpOut(info, "too many progressive scans");
}

void InstallTrap(ErrorTrap& trap, jpeg_error_mgr*& err) {
    err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = &ExitOnError;
    trap.manager.emit_message = &ExitOnWarning;
    trap.message[0] = '\0';
}

// Whatever a decode holds while its steps run; the destructor releases it on every path.
struct JpegReader {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    jpeg_progress_mgr progress{};
    bool created = false;

    JpegReader() { InstallTrap(trap, info.err); }
    ~JpegReader() {
        if (created) jpeg_destroy_decompress(&info);
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
};

bool ReadHeader(JpegReader& reader, std::span<const uint8_t> bytes, size_t memoryCap) {
    if (setjmp(reader.trap.jump)) return false;
    jpeg_create_decompress(&reader.info);
    reader.created = true;
    reader.info.mem->max_memory_to_use = static_cast<long>(memoryCap);
    reader.progress.progress_monitor = &LimitScans;
    reader.info.progress = &reader.progress;
    jpeg_mem_src(&reader.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&reader.info, TRUE);  // an abbreviated tables-only stream is an error
    return true;
}

// `image` has the header's size; the file's top row lands in the image's highest row.
bool ReadPixels(JpegReader& reader, Image& image) {
    if (setjmp(reader.trap.jump)) return false;
    reader.info.out_color_space = JCS_EXT_RGBA;  // grey and YCbCr both come out as opaque RGBA
    jpeg_start_decompress(&reader.info);
    const JDIMENSION height = reader.info.output_height;
    while (reader.info.output_scanline < height) {
        const size_t imageRow = height - 1 - reader.info.output_scanline;
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(&image.pixels[imageRow * static_cast<size_t>(image.width)]);
        if (jpeg_read_scanlines(&reader.info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&reader.info);
    return true;
}

struct JpegWriter {
    jpeg_compress_struct info{};
    ErrorTrap trap{};
    unsigned char* buffer = nullptr;  // malloc'ed and grown by the library
    unsigned long size = 0;
    bool created = false;

    JpegWriter() { InstallTrap(trap, info.err); }
    ~JpegWriter() {
        if (created) jpeg_destroy_compress(&info);
        std::free(buffer);
    }
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
};

bool WritePixels(JpegWriter& writer, const Image& image, int quality) {
    if (setjmp(writer.trap.jump)) return false;
    jpeg_create_compress(&writer.info);
    writer.created = true;
    jpeg_mem_dest(&writer.info, &writer.buffer, &writer.size);
    writer.info.image_width = static_cast<JDIMENSION>(image.width);
    writer.info.image_height = static_cast<JDIMENSION>(image.height);
    writer.info.input_components = 4;
    writer.info.in_color_space = JCS_EXT_RGBA;  // alpha is read and dropped
    jpeg_set_defaults(&writer.info);
    jpeg_set_quality(&writer.info, quality, TRUE);
    if (quality >= 90) {
        // Full-resolution colour at high quality, so the hard colour edges of pixel art stay.
        for (int c = 0; c < writer.info.num_components; ++c) {
            writer.info.comp_info[c].h_samp_factor = 1;
            writer.info.comp_info[c].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(&writer.info, TRUE);
    const JDIMENSION height = writer.info.image_height;
    while (writer.info.next_scanline < height) {
        const size_t imageRow = height - 1 - writer.info.next_scanline;
        // The library never writes through the rows it is given.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            const_cast<Rgba8*>(&image.pixels[imageRow * static_cast<size_t>(image.width)]));
        jpeg_write_scanlines(&writer.info, &row, 1);
    }
    jpeg_finish_compress(&writer.info);
    return true;
}
}  // namespace

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
    if (!image.IsValid()) {
        Log::Warning("[jpeg] cannot encode an empty or inconsistent image");
        return {};
    }
    JpegWriter writer;
    if (!WritePixels(writer, image, Clamp(quality, 1, 100))) {
        Log::Warning(std::string("[jpeg] encode failed: ") + writer.trap.message);
        return {};
    }
    return std::vector<uint8_t>(writer.buffer, writer.buffer + writer.size);
}

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, ImageDecodeLimits limits) {
    if (bytes.empty()) {
        Log::Warning("[jpeg] no data to decode");
        return std::nullopt;
    }
    JpegReader reader;
    // The library's working memory (a progressive file keeps every coefficient) stays within a
    // few times what the largest allowed picture needs.
    const size_t memoryCap =
        static_cast<size_t>(limits.maxWidth) * static_cast<size_t>(limits.maxHeight) * 16 +
        (size_t{4} << 20);
    if (!ReadHeader(reader, bytes, memoryCap)) {
        Log::Warning(std::string("[jpeg] not a readable JPEG: ") + reader.trap.message);
        return std::nullopt;
    }
    const long long w = reader.info.image_width, h = reader.info.image_height;
    if (!limits.Allows(w, h)) {
        Log::Warning("[jpeg] refused a " + std::to_string(w) + " x " + std::to_string(h) +
                     " picture (over the size cap of " + std::to_string(limits.maxWidth) + " x " +
                     std::to_string(limits.maxHeight) + ")");
        return std::nullopt;
    }
    Image image(static_cast<int>(w), static_cast<int>(h));
    if (!ReadPixels(reader, image)) {
        Log::Warning(std::string("[jpeg] decode failed: ") +
                     (reader.trap.message[0] ? reader.trap.message : "incomplete picture data"));
        return std::nullopt;
    }
    return image;
}

}  // namespace qb
