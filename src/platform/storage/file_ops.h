// Folder listing and whole-file management: exists, create folders, move, copy, delete.
// Every function reports failure as false or an empty list plus a "[files]" warning; none throws.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace qb::Files {

// Regular files in `folder` whose name ends with `extension` (".qsave"; "*.qsave" is accepted
// too), sorted by file name so that lists are stable. Missing folder: empty list, no warning.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension);

bool Exists(const std::filesystem::path& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateFolder(const std::filesystem::path& folder);
// Moves a file, replacing `to` if it exists. Falls back to copy + delete across file systems.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
// Copies a regular file, replacing `to` atomically if it exists.
bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a file or an empty folder. True when something was deleted; a missing path is false
// without a warning (callers often delete "if it still exists").
bool Delete(const std::filesystem::path& path);

}  // namespace qb::Files
