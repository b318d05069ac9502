/*
 * Lists, tests, creates, moves, copies and deletes paths, using error codes where std::filesystem
 * would otherwise throw. Copy streams through AtomicFile, so its target changes only on a
 * successful commit. Move falls back on Copy and Delete when a plain rename cannot work.
 */
#include "platform/storage/file_ops.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace qb::Files {
namespace {
void Warn(std::string_view what, const std::filesystem::path& path, const std::error_code& error) {
    Log::Warning("[files] " + std::string(what) + " " + path.filename().string() + ": " +
                 error.message());
}
}  // namespace

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension) {
    // Accepts "*.png" as well as ".png".
    if (extension.starts_with('*')) extension.remove_prefix(1);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    if (error) {
        // A folder that does not exist counts as empty and is not logged.
        if (error != std::errc::no_such_file_or_directory) Warn("cannot list", folder, error);
        return files;
    }
    for (; it != end; it.increment(error)) {
        if (error) {
            Warn("listing stopped in", folder, error);
            break;
        }
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // The name must be longer than the extension, so a file called just ".png" is left out.
        // Case matters: "a.PNG" does not match ".png".
        if (name.size() > extension.size() && name.ends_with(extension) &&
            it->is_regular_file(typeError))
            files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable. Names compare
    // character by character, which puts "map10" before "map2".
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder's presence decides, so one that already existed is a success too.
    if (std::filesystem::is_directory(folder, error)) return true;
    Warn("cannot create folder", folder, error);
    return false;
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return true;
    // A rename cannot cross file systems. The source is deleted only after the copy is committed;
    // if that deletion fails, the result is false and both files exist. Copy takes regular files
    // only, so folders cannot move this way.
    if (error == std::errc::cross_device_link) return Copy(from, to) && Delete(from);
    Warn("cannot move", from, error);
    return false;
}

bool Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error)) {
        Log::Warning("[files] cannot copy " + from.filename().string() + ": not a regular file");
        return false;
    }
    std::ifstream in(from, std::ios::binary);
    AtomicFile out(to);
    if (!in || !out.IsOpen()) {
        Log::Warning("[files] cannot copy " + from.filename().string());
        return false;
    }
    std::vector<uint8_t> chunk(size_t{1} << 16);
    while (in) {
        in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<size_t>(in.gcount());
        // The last read usually comes up short and ends the loop, but its bytes still count: 70000
        // bytes arrive as 65536 and then 4464.
        if (got > 0 && !out.Write(std::span(chunk.data(), got))) return false;
    }
    // Reaching the end sets the fail bit as well, so only bad() tells a real read error. Returning
    // before Commit leaves the target untouched.
    if (in.bad()) {
        Log::Warning("[files] read of " + from.filename().string() + " failed while copying");
        return false;
    }
    return out.Commit();
}

bool Delete(const std::filesystem::path& path) {
    std::error_code error;
    // A path that does not exist gives false without an error, so nothing is logged.
    const bool removed = std::filesystem::remove(path, error);
    if (error) Warn("cannot delete", path, error);
    return removed;
}

}  // namespace qb::Files
