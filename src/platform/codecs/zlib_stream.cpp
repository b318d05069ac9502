// Inflate grows its output in chunks and stops as soon as the cap would be passed, so a bomb
// costs at most the cap in memory. zlib's uInt counts limit one call to 4 GiB; the loops feed
// larger buffers in slices.
#include "platform/codecs/zlib_stream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/log.h"

namespace qb::Zlib {
namespace {
constexpr size_t kMaxSlice = std::numeric_limits<uInt>::max();

// zlib's API takes non-const input pointers but never writes through them.
Bytef* InputPointer(const uint8_t* p) {
    return const_cast<Bytef*>(p);
}
}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        Log::Error("[zlib] deflateInit failed");
        return {};
    }
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const size_t slice = std::min(bytes.size() - consumed, kMaxSlice);
        stream.next_in = InputPointer(bytes.data() + consumed);
        stream.avail_in = static_cast<uInt>(slice);
        if (out.size() - stream.total_out < 64) out.resize(out.size() * 2 + 64);
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(std::min(out.size() - stream.total_out, kMaxSlice));
        const bool last = consumed + slice == bytes.size();
        status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        consumed += slice - stream.avail_in;
        if (status == Z_STREAM_ERROR) {
            Log::Error("[zlib] deflate failed");
            deflateEnd(&stream);
            return {};
        }
    }
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<std::vector<uint8_t>> Inflate(std::span<const uint8_t> bytes, size_t maxOutputBytes) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {  // zlib header only, no gzip or raw deflate
        Log::Error("[zlib] inflateInit failed");
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (out.size() == stream.total_out) {
            if (out.size() > maxOutputBytes) break;  // already one byte past the cap
            // Room for one byte beyond the cap, so an over-long stream is detected.
            const size_t grown = std::max<size_t>(out.size() * 2, 4096);
            out.resize(std::min(grown, maxOutputBytes + 1));
        }
        const size_t slice = std::min(bytes.size() - consumed, kMaxSlice);
        stream.next_in = InputPointer(bytes.data() + consumed);
        stream.avail_in = static_cast<uInt>(slice);
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(std::min(out.size() - stream.total_out, kMaxSlice));
        const uLong before = stream.total_out;
        status = inflate(&stream, Z_NO_FLUSH);
        consumed += slice - stream.avail_in;
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR ||
            status == Z_STREAM_ERROR) {
            Log::Warning(std::string("[zlib] corrupt stream: ") +
                         (stream.msg ? stream.msg : "unknown error"));
            inflateEnd(&stream);
            return std::nullopt;
        }
        // Z_BUF_ERROR with no progress while input is exhausted means the stream is truncated.
        if (status == Z_BUF_ERROR && stream.total_out == before && consumed == bytes.size()) {
            Log::Warning("[zlib] truncated stream");
            inflateEnd(&stream);
            return std::nullopt;
        }
    }
    const size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced > maxOutputBytes) {
        Log::Warning("[zlib] inflated data exceeds the cap of " + std::to_string(maxOutputBytes) +
                     " bytes");
        return std::nullopt;
    }
    if (consumed != bytes.size()) {
        Log::Warning("[zlib] unexpected data after the end of the stream");
        return std::nullopt;
    }
    out.resize(produced);
    return out;
}

}  // namespace qb::Zlib
