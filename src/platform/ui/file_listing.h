// Folder listing for the in-game file browser: which entries of a folder the player may pick,
// in the order they are shown. Folders come first, then files, each sorted by name without
// regard to ASCII case; hidden entries (names starting with '.') are left out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// Which files a pick accepts, by extension (lower case, with the dot). No extensions: any file.
struct FileFilter {
    std::vector<std::string> extensions;

    // "image/*", "audio/*", "image/png", ...; "*/*" and unknown types accept any file.
    static FileFilter ForMimeType(std::string_view mime);
    bool Accepts(const std::filesystem::path& file) const;
};

struct FileEntry {
    std::string name;  // as shown: the file name, UTF-8
    std::filesystem::path path;
    bool isFolder = false;
    uintmax_t size = 0;  // bytes; 0 for folders
};

// The folder's sub-folders and the files `filter` accepts (no files at all when
// `foldersOnly`). A folder that cannot be read gives an empty list and a warning.
std::vector<FileEntry> ListFolder(const std::filesystem::path& folder, const FileFilter& filter,
                                  bool foldersOnly = false);

}  // namespace qb
