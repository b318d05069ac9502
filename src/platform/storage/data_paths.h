// Where the game keeps its files. The persistent data folder holds saves, mods, maps, error logs
// and settings; the cache folder holds pictures made for sharing, which may be deleted at any
// time. Defaults follow the XDG base directories:
//   data  = $XDG_DATA_HOME/quobble   (else ~/.local/share/quobble)
//   cache = $XDG_CACHE_HOME/quobble  (else ~/.cache/quobble)
// `--data-dir DIR` moves both (data = DIR, cache = DIR/cache) for tests and portable installs.
// The functions are thread-safe; each call creates its folder when it is missing.
#pragma once

#include <filesystem>

namespace qb::DataPaths {

// The persistent data folder, created on demand (a failure is logged; the path is still returned).
std::filesystem::path DataFolder();
// The cache folder, created on demand.
std::filesystem::path CacheFolder();

// Moves both folders under `dir` (made absolute against the working folder). Call while parsing
// the command line, before anything reads a path.
void UseDataDir(const std::filesystem::path& dir);
// Returns to the XDG defaults (tests that moved the folders use this to clean up).
void UseDefaultFolders();

}  // namespace qb::DataPaths
