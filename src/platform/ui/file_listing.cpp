// Listing with std::filesystem's error-code overloads: no exception leaves this file, and one
// unreadable entry is skipped without losing the rest of the folder.
#include "platform/ui/file_listing.h"

#include <algorithm>
#include <system_error>

#include "platform/core/log.h"

namespace qb {
namespace {

// Changes only ASCII letters. The bytes of multi-byte UTF-8 characters are left alone, so names
// stay valid.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool NameLess(const FileEntry& a, const FileEntry& b) {
    // Decides only between a folder and a file; two of a kind go on to the names.
    if (a.isFolder != b.isFolder) return a.isFolder;
    const std::string la = Lower(a.name), lb = Lower(b.name);
    // Names equal but for case are ordered by their exact bytes, so "A.png" comes before "a.png"
    // whatever order the folder gave them in.
    return la != lb ? la < lb : a.name < b.name;
}

}  // namespace

FileFilter FileFilter::ForMimeType(std::string_view mime) {
    if (mime == "image/*") return {{".png", ".jpg", ".jpeg"}};
    if (mime == "audio/*") return {{".wav", ".ogg", ".flac", ".mp3"}};
    if (mime == "image/png") return {{".png"}};
    if (mime == "image/jpeg") return {{".jpg", ".jpeg"}};
    // An empty list, which Accepts treats as any file.
    return {};
}

bool FileFilter::Accepts(const std::filesystem::path& file) const {
    if (extensions.empty()) return true;
    // Only the file's extension is lowered, so "A.PNG" matches ".png" but a filter entry written
    // as ".PNG" would match nothing.
    const std::string ext = Lower(file.extension().string());
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

std::vector<FileEntry> ListFolder(const std::filesystem::path& folder, const FileFilter& filter,
                                  bool foldersOnly) {
    std::vector<FileEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    if (error) {
        Log::Warning("[ui] cannot list folder " + folder.string() + ": " + error.message());
        return entries;
    }
    // A failed increment turns the iterator into the end iterator and sets error, so the entries
    // read so far are kept and the warning after the loop still fires.
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) break;
        const std::filesystem::path& path = it->path();
        std::string name = path.filename().string();
        if (name.empty() || name[0] == '.') continue;
        // Kept apart from error, so that trouble with one entry is not taken for a failure of the
        // whole listing.
        std::error_code statError;
        const bool isFolder = it->is_directory(statError);
        if (statError) continue;
        // Files that are not regular, such as pipes and devices, are left out as well.
        if (!isFolder && (foldersOnly || !it->is_regular_file(statError) || !filter.Accepts(path)))
            continue;
        // The path is copied, because the reference into the iterator does not outlast the next
        // increment.
        FileEntry e{std::move(name), path, isFolder, 0};
        if (!isFolder) e.size = it->file_size(statError);
        entries.push_back(std::move(e));
    }
    if (error)
        Log::Warning("[ui] listing of " + folder.string() + " stopped early: " + error.message());
    // Directory iteration has no set order, so the display order comes entirely from this sort.
    std::sort(entries.begin(), entries.end(), NameLess);
    return entries;
}

}  // namespace qb
