#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/core/log.h"

namespace qb {
namespace {
std::mutex hookMutex;
AtomicFile::BeforeRenameHook beforeRenameHook;
std::atomic<unsigned> temporaryCounter{0};

std::string ErrnoText() {
    return std::strerror(errno);
}

// A hidden name unique within this process and across processes (pid), so two writers of the
// same target never share a temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(getpid()) + "-" +
                       std::to_string(temporaryCounter.fetch_add(1));
    return target.parent_path() / name;
}

// Makes the rename itself durable; failure here does not undo the write, so it is only logged.
void SyncFolder(const std::filesystem::path& folder) {
    int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    if (fsync(dirFd) != 0) Log::Warning("[files] folder sync failed: " + ErrnoText());
    close(dirFd);
}
}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target)
    : target_(std::move(target)), temporary_(TemporaryPathFor(target_)) {
    fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Warning("[files] cannot create " + temporary_.filename().string() + ": " +
                     ErrnoText());
        temporary_.clear();  // nothing of ours to remove
    }
}

AtomicFile::~AtomicFile() {
    Abandon();
}

bool AtomicFile::Write(std::span<const uint8_t> bytes) {
    if (fd_ < 0 || failed_) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Log::Warning("[files] write to " + target_.filename().string() +
                         " failed: " + ErrnoText());
            failed_ = true;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0 || failed_) {
        Abandon();
        return false;
    }
    if (fsync(fd_) != 0) {
        Log::Warning("[files] sync of " + target_.filename().string() + " failed: " + ErrnoText());
        Abandon();
        return false;
    }
    int closing = fd_;
    fd_ = -1;
    if (close(closing) != 0) {
        Log::Warning("[files] close of " + target_.filename().string() + " failed: " + ErrnoText());
        Abandon();
        return false;
    }
    BeforeRenameHook hook;
    {
        std::lock_guard lock(hookMutex);
        hook = beforeRenameHook;
    }
    if (hook && !hook(temporary_)) {
        Log::Warning("[files] write of " + target_.filename().string() + " interrupted");
        Abandon();
        return false;
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Log::Warning("[files] cannot replace " + target_.filename().string() + ": " + ErrnoText());
        Abandon();
        return false;
    }
    SyncFolder(target_.parent_path());
    temporary_.clear();
    return true;
}

void AtomicFile::Abandon() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
        temporary_.clear();
    }
}

void AtomicFile::SetBeforeRenameHookForTests(BeforeRenameHook hook) {
    std::lock_guard lock(hookMutex);
    beforeRenameHook = std::move(hook);
}

}  // namespace qb
