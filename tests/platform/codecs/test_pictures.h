// Small pictures and hand-made file headers shared by the codec tests.
#pragma once

#include <zlib.h>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/image.h"
#include "platform/core/log.h"

namespace qb::test {

// Every pixel differs from every other, and alpha varies, so a swap or flip shows.
inline Image DistinctPixels(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 40),
                       static_cast<uint8_t>(x + y * width), static_cast<uint8_t>(255 - y)});
    return image;
}

inline void PutBigEndian32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline void PutPngChunk(std::vector<uint8_t>& out, const std::string& type,
                        const std::vector<uint8_t>& data) {
    PutBigEndian32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian32(out,
                   static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A well-formed RGBA PNG header with the given size and an empty image data chunk.
inline std::vector<uint8_t> PngWithHeaderOnly(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian32(header, width);
    PutBigEndian32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter, no interlace
    PutPngChunk(png, "IHDR", header);
    PutPngChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    PutPngChunk(png, "IEND", {});
    return png;
}

// The start of a baseline JPEG up to its frame header, declaring the given size.
inline std::vector<uint8_t> JpegWithHeaderOnly(uint16_t width, uint16_t height) {
    std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08};
    jpeg.insert(jpeg.end(), {static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                             static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width)});
    jpeg.insert(jpeg.end(), {3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});
    return jpeg;
}

// A one-channel (grey) baseline JPEG of one flat shade, written with libjpeg directly since the
// game's encoder writes colour only.
inline std::vector<uint8_t> GreyJpeg(int width, int height, uint8_t shade) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width), shade);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// The warnings logged while it lives, so a test can check that a refusal says why.
class LoggedWarnings {
  public:
    LoggedWarnings()
        : id_(Log::Subscribe([this](LogLevel level, const std::string& line) {
              if (level == LogLevel::Warning) lines.push_back(line);
          })) {}
    ~LoggedWarnings() { Log::Unsubscribe(id_); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    bool AnyContains(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

  private:
    int id_;
};

}  // namespace qb::test
