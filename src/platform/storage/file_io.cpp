/*
 * Reads whole files into memory under a size cap and replaces whole files through AtomicFile. Both
 * readers share one template that checks type and size before it allocates, and text writes go
 * through the byte writer.
 */
#include "platform/storage/file_io.h"

#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace qb::Files {
namespace {
// Reads into any contiguous byte container (std::string or std::vector<uint8_t>).
template <class Buffer>
std::optional<Buffer> ReadWhole(const std::filesystem::path& file, size_t maxBytes) {
    std::error_code error;
    // A missing file returns quietly, while something that exists but is no regular file, such as
    // a folder, is logged.
    if (!std::filesystem::is_regular_file(file, error)) {
        if (std::filesystem::exists(file, error))
            Log::Warning("[files] not a regular file: " + file.filename().string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("[files] cannot open " + file.filename().string());
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, so the sign is tested before the cast. A file of exactly maxBytes
    // is still accepted.
    if (size < 0 || static_cast<unsigned long long>(size) > maxBytes) {
        Log::Warning("[files] " + file.filename().string() + " is too large to read");
        return std::nullopt;
    }
    Buffer buffer(static_cast<size_t>(size), {});
    in.read(reinterpret_cast<char*>(buffer.data()), size);
    // A short read, for instance because the file shrank after it was measured, yields no result
    // rather than partial content.
    if (in.gcount() != size) {
        Log::Warning("[files] read of " + file.filename().string() + " failed");
        return std::nullopt;
    }
    return buffer;
}
}  // namespace

std::optional<std::string> ReadText(const std::filesystem::path& file, size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes);
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file, size_t maxBytes) {
    return ReadWhole<std::vector<uint8_t>>(file, maxBytes);
}

bool WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    AtomicFile out(file);
    // If Write fails, Commit is skipped and the destructor of out removes the temporary file.
    // Empty input still commits and leaves an empty file.
    return out.Write(bytes) && out.Commit();
}

bool WriteText(const std::filesystem::path& file, std::string_view text) {
    return WriteBytes(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace qb::Files
