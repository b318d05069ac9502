// Reading and writing whole files. Every write is atomic (see atomic_file.h): after a crash the
// file holds either its old or its new content. Failures return an empty result or false and log
// a "[files]" warning; a read of a file that does not exist is an expected case and stays quiet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::Files {

// Files larger than this are refused by the readers unless the caller passes its own cap.
inline constexpr size_t kDefaultMaxReadBytes = size_t{256} << 20;  // 256 MiB

std::optional<std::string> ReadText(const std::filesystem::path& file,
                                    size_t maxBytes = kDefaultMaxReadBytes);
std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file,
                                              size_t maxBytes = kDefaultMaxReadBytes);

// Replace the file's content atomically; the folder must exist. True on success.
bool WriteText(const std::filesystem::path& file, std::string_view text);
bool WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);

}  // namespace qb::Files
