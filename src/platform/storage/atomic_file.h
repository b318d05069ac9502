// Writes a file so that readers, and a crash at any moment, see either the old content or the
// new one, never a mix: the bytes go to a temporary file in the target's folder (same file
// system, so the final rename is atomic), which is flushed, fsync'd and then renamed over the
// target. Until Commit succeeds the target is untouched; an uncommitted writer removes its
// temporary file when destroyed.
//
// A process killed mid-write cannot remove its temporary file, so every writer first removes
// the target's temporaries that no write will finish (owner process gone, or older than
// kStaleTemporarySeconds). Temporary names carry the pid and 64 random bits and are created
// with O_EXCL, retrying on a name already taken, so a new process never trips over a name an
// earlier one left behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace qb {

class AtomicFile {
  public:
    // A temporary file this old is abandoned even if a process with its pid is running: far
    // longer than any save takes, and pids are reused.
    static constexpr int kStaleTemporarySeconds = 10 * 60;

    // Removes stale temporaries of `target`, then creates a fresh temporary one next to it;
    // IsOpen() tells whether that worked.
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Appends bytes; false (and logged) on a write error, after which Commit fails.
    bool Write(std::span<const uint8_t> bytes);
    // Flushes, syncs and renames over the target. False (and logged) on any failure; the target
    // keeps its old content and the temporary file is removed.
    bool Commit();

    // Test seam: called after the data is synced and before the rename. Returning false makes
    // Commit fail there, as a crash between the two steps would. Pass {} to remove it.
    using BeforeRenameHook = std::function<bool(const std::filesystem::path& temporary)>;
    static void SetBeforeRenameHookForTests(BeforeRenameHook hook);

  private:
    void Abandon();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace qb
