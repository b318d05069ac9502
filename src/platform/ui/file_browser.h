// FileBrowser: the in-game file picker, a modal panel that lists a folder (file_listing.h)
// and lets the player walk folders and pick one file, several files, or a folder (the
// destination a shared copy is exported to). While it is open, a file dropped onto the
// window that the pick accepts completes the pick at once.
//
// The result arrives through the callback on the frame the player decides: the picked paths,
// or an empty list when the pick is cancelled. IsOpen() is the picker's busy flag.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/file_listing.h"

namespace qb {

class UiContext;

enum class FilePickMode { OneFile, SeveralFiles, Folder };

struct FilePickRequest {
    FilePickMode mode = FilePickMode::OneFile;
    FileFilter filter;                  // files offered (not used when picking a folder)
    std::filesystem::path startFolder;  // empty: the player's home folder
    std::string title = "Choose a file";
    std::string confirmLabel = "Choose";
    std::string cancelLabel = "Cancel";
    std::string upLabel = "Up";
    std::string emptyLabel = "Nothing to choose here";
};

class FileBrowser {
  public:
    using DoneCallback = std::function<void(std::vector<std::filesystem::path>)>;

    // Starts a pick; a pick already running is cancelled first (its callback gets {}).
    void Open(FilePickRequest request, DoneCallback onDone);
    bool IsOpen() const { return open_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Draws the panel while a pick runs; once per frame.
    void Draw(UiContext& ui);

  private:
    void Navigate(std::filesystem::path folder);
    void Finish(std::vector<std::filesystem::path> picked);
    void DrawRows(UiContext& ui, float height);

    bool open_ = false;
    bool popupShown_ = false;
    FilePickRequest request_;
    DoneCallback onDone_;
    std::filesystem::path folder_;
    std::vector<FileEntry> entries_;
    std::set<std::filesystem::path> selected_;
};

}  // namespace qb
