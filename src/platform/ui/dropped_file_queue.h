// DroppedFileQueue: files dropped onto the window, kept until something takes them (an open
// file browser takes the ones its pick accepts; game code may import the rest). Bounded, so
// a desktop that drops thousands of files cannot grow it without limit: the oldest go first.
#pragma once

#include <deque>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/file_listing.h"

namespace qb {

class DroppedFileQueue {
  public:
    static constexpr size_t kCapacity = 64;

    void Push(std::span<const std::string> paths) {
        for (const std::string& p : paths) {
            if (files_.size() == kCapacity) files_.pop_front();
            files_.emplace_back(p);
        }
    }
    bool IsEmpty() const { return files_.empty(); }
    // Removes and returns the files `filter` accepts, in drop order; the others stay queued.
    std::vector<std::filesystem::path> Take(const FileFilter& filter) {
        std::vector<std::filesystem::path> taken;
        for (auto it = files_.begin(); it != files_.end();) {
            if (filter.Accepts(*it)) {
                taken.push_back(std::move(*it));
                it = files_.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }

  private:
    std::deque<std::filesystem::path> files_;
};

}  // namespace qb
