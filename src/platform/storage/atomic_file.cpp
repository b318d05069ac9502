#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace qb {
namespace {
std::mutex hookMutex;
AtomicFile::BeforeRenameHook beforeRenameHook;
std::atomic<uint64_t> temporaryCounter{0};

constexpr int kMaxNameAttempts = 16;

std::string ErrnoText() {
    return std::strerror(errno);
}

// Temporary names are "." + target name + ".tmp-" + pid + "-" + a part unique to this write.
std::string TemporaryPrefixFor(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

// 64 bits that differ from one call to the next and from one run to the next: a process-wide
// random seed mixed with a counter (splitmix64). A pid alone repeats after a kill, and a
// restarted counter would then reuse the dead process's names.
uint64_t UniqueBits() {
    static const uint64_t seed = [] {
        std::random_device device;
        uint64_t clock =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (uint64_t{device()} << 32 ^ device()) ^ clock;
    }();
    uint64_t z = seed + (temporaryCounter.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(UniqueBits()));
    return target.parent_path() /
           (TemporaryPrefixFor(target) + std::to_string(getpid()) + "-" + hex);
}

// The pid in a temporary name of `target`, or 0 when `name` is not one. The part after the pid
// is letters and digits only, so the temporaries of a target whose own name starts like this
// one's never match.
pid_t OwnerOfTemporary(std::string_view name, const std::string& prefix) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
    for (char c : name.substr(dash + 1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return 0;
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc() || end != name.data() + dash || pid <= 0) return 0;
    return pid;
}

bool ProcessIsGone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes the temporaries of `target` that no write will ever finish: those whose process is
// gone, and those older than the longest save could take (their pid may belong to a newer
// process by now). A young one of a live process may be another writer's, and stays.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string prefix = TemporaryPrefixFor(target);
    const auto oldest = std::filesystem::file_time_type::clock::now() -
                        std::chrono::seconds(AtomicFile::kStaleTemporarySeconds);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        pid_t owner = OwnerOfTemporary(it->path().filename().native(), prefix);
        if (owner == 0) continue;
        std::error_code statError;
        auto written = std::filesystem::last_write_time(it->path(), statError);
        bool stale = ProcessIsGone(owner) || (!statError && written < oldest);
        if (!stale) continue;
        if (std::remove(it->path().c_str()) == 0)
            Log::Info("[files] removed an unfinished write " + it->path().filename().string());
    }
}

// Makes the rename itself durable; failure here does not undo the write, so it is only logged.
void SyncFolder(const std::filesystem::path& folder) {
    int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    if (fsync(dirFd) != 0) Log::Warning("[files] folder sync failed: " + ErrnoText());
    close(dirFd);
}
}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    RemoveStaleTemporaries(target_);
    // O_EXCL never opens someone else's file; a name already taken just means another try.
    for (int attempt = 0; attempt < kMaxNameAttempts && fd_ < 0; ++attempt) {
        temporary_ = TemporaryPathFor(target_);
        fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0 && errno != EEXIST) break;
    }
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
