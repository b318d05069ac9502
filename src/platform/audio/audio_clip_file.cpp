/*
 * Converts between encoded sound files and clips. Memory and local files enter libsndfile by
 * different doors, callbacks over a MemoryFile or an open descriptor, and meet in DecodeOpen,
 * which checks the layout, reads the frames and builds the clip. Encoding runs the other way
 * through the same callbacks, with a growing byte vector as the target. Whoever opens a handle
 * must keep its MemoryFile or descriptor alive until that handle is closed.
 */
#include "platform/audio/audio_clip_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace qb {
namespace {

// Common exit for load failures: returning its result hands the caller an empty clip. `error` is
// written here and nowhere else, so a successful load leaves the caller's string as it was.
AudioClip Fail(std::string* error, const std::string& name, const std::string& reason) {
    Log::Warning("[audio] cannot load '" + name + "': " + reason);
    if (error) *error = reason;
    return {};
}

// libsndfile reads and writes through these callbacks when the file lives in memory.
struct MemoryFile {
    std::vector<uint8_t>* sink = nullptr;  // set when writing
    std::span<const uint8_t> source;       // set when reading
    // Byte offset shared by reads, writes and seeks. It may lie beyond the end after a seek: a
    // read there yields nothing, and a write fills the gap with zeros.
    sf_count_t position = 0;

    sf_count_t size() const { return static_cast<sf_count_t>(sink ? sink->size() : source.size()); }
    const uint8_t* bytes() const { return sink ? sink->data() : source.data(); }
};

// `user` is the MemoryFile address given to sf_open_virtual, so that object must not move or die
// before sf_close.
MemoryFile& AsFile(void* user) {
    return *static_cast<MemoryFile*>(user);
}

sf_count_t MemoryLength(void* user) {
    return AsFile(user).size();
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = AsFile(user);
    // Any other `whence` counts from the start. In a 100-byte file, SEEK_END with offset -8 gives
    // 92.
    sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.size() : 0;
    sf_count_t target = base + offset;
    if (target < 0) return -1;
    file.position = target;
    return target;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    MemoryFile& file = AsFile(user);
    // Near the end the read is cut short: with 100 bytes, position 96 and a request for 16, 4
    // bytes are copied. The floor of 0 covers a position past the end.
    sf_count_t available = std::max<sf_count_t>(0, file.size() - file.position);
    sf_count_t n = std::min(count, available);
    if (n > 0) std::memcpy(out, file.bytes() + file.position, static_cast<size_t>(n));
    file.position += n;
    return n;
}

sf_count_t MemoryWrite(const void* in, sf_count_t count, void* user) {
    MemoryFile& file = AsFile(user);
    if (!file.sink) return 0;
    // The sink grows to fit but never shrinks, so going back to rewrite a header leaves the later
    // bytes in place. Writing 8 bytes at position 44 needs a size of at least 52.
    size_t end = static_cast<size_t>(file.position + count);
    if (file.sink->size() < end) file.sink->resize(end);
    // The data pointer is fetched after the resize, which may have moved the storage.
    std::memcpy(file.sink->data() + file.position, in, static_cast<size_t>(count));
    file.position += count;
    return count;
}

sf_count_t MemoryTell(void* user) {
    return AsFile(user).position;
}

SF_VIRTUAL_IO MemoryIo() {
    // The order is fixed by SF_VIRTUAL_IO: length, seek, read, write, tell.
    return {MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
}

// Decides whether 16-bit storage can hold the decoded samples. The mask drops the container bits,
// so 16-bit PCM is recognised in WAV and FLAC alike. The companded and ADPCM codecs store fewer
// bits per sample but decode to at most 16-bit values; subtypes not listed, such as 24-bit PCM or
// Vorbis, go through float.
bool IsNarrowPcm(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16:
        case SF_FORMAT_ULAW:
        case SF_FORMAT_ALAW:
        case SF_FORMAT_IMA_ADPCM:
        case SF_FORMAT_MS_ADPCM:
        case SF_FORMAT_GSM610:
            return true;
        default:
            return false;
    }
}

// Reads every frame of an open file; libsndfile's frame count is only a hint for some codecs.
template <class Sample, class ReadFn>
std::vector<Sample> ReadAll(SNDFILE* file, const SF_INFO& info, ReadFn read) {
    constexpr sf_count_t kChunkFrames = 16384;
    std::vector<Sample> samples;
    if (info.frames > 0 && info.frames < (sf_count_t{1} << 31)) {
        samples.reserve(static_cast<size_t>(info.frames * info.channels));
    }
    std::vector<Sample> chunk(static_cast<size_t>(kChunkFrames * info.channels));
    for (;;) {
        // The readf functions count frames, not samples, so the chunk holds frames * channels
        // values. A short read does not end the loop; a result of zero or less does.
        sf_count_t got = read(file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        samples.insert(samples.end(), chunk.begin(),
                       chunk.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
    }
    return samples;
}

// Decodes from an open libsndfile handle and closes it.
AudioClip DecodeOpen(SNDFILE* file, const SF_INFO& info, std::string name, std::string* error) {
    // With no handle to ask, a null argument makes libsndfile report why the last open failed.
    if (!file) return Fail(error, name, sf_strerror(nullptr));
    // Closes the handle on every way out, including the early failures below, and before the
    // caller releases the memory or descriptor behind it.
    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{file};
    // Checked before reading because ReadAll sizes its buffers by the channel count. The limits
    // match AudioClip::CheckShape, but failing here also gives the caller the specific reason.
    if (info.channels != 1 && info.channels != 2) {
        return Fail(error, name,
                    std::to_string(info.channels) + " channels; only mono and stereo are played");
    }
    if (info.samplerate <= 0 || info.samplerate > AudioClip::kMaxSampleRate) {
        return Fail(error, name,
                    "sample rate " + std::to_string(info.samplerate) + " out of range");
    }
    AudioClip clip;
    if (IsNarrowPcm(info.format)) {
        auto samples = ReadAll<int16_t>(file, info, sf_readf_short);
        // AudioClip would accept zero samples, so a file that decodes to nothing has to be refused
        // here.
        if (samples.empty()) return Fail(error, name, "no audio frames");
        // The name is copied rather than moved because the validity check below may still report
        // it.
        clip = AudioClip::FromPcm16(std::move(samples), info.channels, info.samplerate, name);
    } else {
        auto samples = ReadAll<float>(file, info, sf_readf_float);
        if (samples.empty()) return Fail(error, name, "no audio frames");
        clip = AudioClip::FromSamples(std::move(samples), info.channels, info.samplerate, name);
    }
    if (!clip.IsValid()) return Fail(error, name, "unusable audio layout");
    return clip;
}

}  // namespace

AudioClip DecodeAudioClip(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    if (bytes.empty()) return Fail(error, name, "the file is empty");
    // Lives on this stack frame, which is enough: DecodeOpen closes the handle before returning,
    // and the clip owns its decoded samples, so `bytes` is not needed afterwards.
    MemoryFile memory;
    memory.source = bytes;
    SF_VIRTUAL_IO io = MemoryIo();
    // Zeroed because libsndfile expects format 0 when it should detect the file type itself.
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    return DecodeOpen(file, info, std::move(name), error);
}

AudioClip LoadAudioClipFile(const std::filesystem::path& path, std::string* error) {
    std::string name = path.string();
    // Opening without blocking and checking the opened descriptor (not the name) means a pipe
    // cannot stall the open and a file swapped after the check is still the one that was checked.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fail(error, name, std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Fail(error, name, "not a regular file");
    }
    // Non-blocking mode was wanted for the open alone; clearing that one flag gives libsndfile
    // ordinary blocking reads.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // libsndfile is told not to close the descriptor, so it is closed here exactly once
    // whether or not the file opens.
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    AudioClip clip = DecodeOpen(file, info, std::move(name), error);
    ::close(fd);
    return clip;
}

AudioClip LoadAudioClipUrl(std::string_view url, std::string* error) {
    constexpr std::string_view kScheme = "file://";
    std::string name(url);
    if (!url.starts_with(kScheme)) return Fail(error, name, "only file:// addresses are loaded");
    std::filesystem::path path(url.substr(kScheme.size()));
    if (!path.is_absolute())
        return Fail(error, name, "the address must name an absolute local path");
    return LoadAudioClipFile(path, error);
}

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    if (!clip.IsValid()) return {};
    std::vector<uint8_t> bytes;
    MemoryFile memory;
    memory.sink = &bytes;
    SF_VIRTUAL_IO io = MemoryIo();
    SF_INFO info{};
    info.channels = clip.channels();
    info.samplerate = clip.sampleRate();
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (!file) {
        Log::Warning(std::string("[audio] cannot encode WAV: ") + sf_strerror(nullptr));
        return {};
    }
    // Without clipping, float samples beyond full scale would wrap around when converted to 16
    // bits; with it, 1.5 is written as the loudest positive value.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_count_t frames = clip.frameCount();
    // Each format has its own writer, so 16-bit clips are stored without a detour through float.
    // Counts are in frames here too.
    sf_count_t written = clip.format() == SampleFormat::Int16
                             ? sf_writef_short(file, clip.pcm16Samples().data(), frames)
                             : sf_writef_float(file, clip.floatSamples().data(), frames);
    // Closing completes the WAV header through the callbacks, so it must happen before `bytes` is
    // returned.
    sf_close(file);
    if (written != frames) {
        Log::Warning("[audio] cannot encode WAV of '" + clip.name() + "': short write");
        return {};
    }
    return bytes;
}

}  // namespace qb
