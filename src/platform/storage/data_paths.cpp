/*
 * Works out the data and cache folders from an optional override, the environment or the user's
 * home, and creates them on request. Both getters test the override first and look at the
 * environment only without one. Nothing is cached, so a changed override applies from the next
 * call.
 */
#include "platform/storage/data_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/log.h"

namespace qb::DataPaths {
namespace {
constexpr const char* kAppFolder = "quobble";

// Guards overrideRoot. It is not recursive and the getters hold it until they return, so the
// helpers below must not call the public functions.
std::mutex mutex;
std::optional<std::filesystem::path> overrideRoot;  // set by --data-dir

// XDG says relative values are invalid and must be ignored.
std::optional<std::filesystem::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteFromEnv("HOME")) return *home;
    // Reached when HOME is unset, empty or relative. The returned path copies pw_dir, which
    // matters because getpwuid's result can be overwritten by a later call.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    Log::Warning("[paths] no home folder; using the temporary folder");
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
}

std::filesystem::path Ensure(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("[paths] cannot create a game folder: " + error.message());
    return folder;
}
}  // namespace

std::filesystem::path DataFolder() {
    std::lock_guard lock(mutex);
    // The override is used as given, with no "quobble" folder added below it.
    if (overrideRoot) return Ensure(*overrideRoot);
    auto base = AbsoluteFromEnv("XDG_DATA_HOME").value_or(HomeFolder() / ".local" / "share");
    return Ensure(base / kAppFolder);
}

std::filesystem::path CacheFolder() {
    std::lock_guard lock(mutex);
    if (overrideRoot) return Ensure(*overrideRoot / "cache");
    auto base = AbsoluteFromEnv("XDG_CACHE_HOME").value_or(HomeFolder() / ".cache");
    return Ensure(base / kAppFolder);
}

void UseDataDir(const std::filesystem::path& dir) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(dir, error);
    std::lock_guard lock(mutex);
    // Fixing the path now keeps a later change of working folder from moving the data: in /home/p,
    // "a/../b" becomes "/home/p/b".
    overrideRoot = error ? dir : absolute.lexically_normal();
}

void UseDefaultFolders() {
    std::lock_guard lock(mutex);
    overrideRoot.reset();
}

}  // namespace qb::DataPaths
