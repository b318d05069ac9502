/*
 * Builds immutable sound clips and answers queries about them. Both factories take one path:
 * CheckShape validates, NewData creates the record, the samples move into the vector that matches
 * the format, and the record is then held as const behind a shared pointer. The accessors read
 * that record and fall back to neutral values when there is none, so an empty clip can be queried
 * like a full one.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>

#include "platform/core/log.h"

namespace qb {

struct AudioClip::Data {
    uint64_t id = 0;
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    int64_t frames = 0;
    SampleFormat format = SampleFormat::Float32;
    std::vector<float> floats;
    std::vector<int16_t> pcm16;
};

namespace {
// Counting starts at 1 because id() returns 0 for an empty clip. Relaxed ordering is enough: the
// atomic add alone gives concurrent callers distinct numbers, and no other data is published
// through the counter.
uint64_t NextClipId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
// name() returns a reference, so the empty case needs a string that outlives the call.
const std::string kNoName;
}  // namespace

bool AudioClip::CheckShape(size_t sampleCount, int channels, int sampleRate,
                           const std::string& name) {
    if (channels != 1 && channels != 2) {
        Log::Warning("[audio] clip '" + name + "': " + std::to_string(channels) +
                     " channels, only mono and stereo are played");
        return false;
    }
    if (sampleRate <= 0 || sampleRate > kMaxSampleRate) {
        Log::Warning("[audio] clip '" + name + "': sample rate " + std::to_string(sampleRate) +
                     " is out of range");
        return false;
    }
    // The channel check above must come first, as it rules out a division by zero. Seven stereo
    // samples leave a remainder of 1 and are refused; zero samples pass and give a valid clip of
    // zero frames.
    if (sampleCount % static_cast<size_t>(channels) != 0) {
        Log::Warning("[audio] clip '" + name + "': sample count is not a whole number of frames");
        return false;
    }
    return true;
}

// A fresh clip record for `sampleCount` interleaved samples already checked by CheckShape.
std::shared_ptr<AudioClip::Data> AudioClip::NewData(size_t sampleCount, int channels,
                                                    int sampleRate, std::string name,
                                                    SampleFormat format) {
    auto data = std::make_shared<Data>();
    data->id = NextClipId();
    data->name = std::move(name);
    data->channels = channels;
    data->sampleRate = sampleRate;
    data->frames = static_cast<int64_t>(sampleCount / static_cast<size_t>(channels));
    data->format = format;
    return data;
}

AudioClip AudioClip::FromSamples(std::vector<float> interleaved, int channels, int sampleRate,
                                 std::string name) {
    if (!CheckShape(interleaved.size(), channels, sampleRate, name)) return {};
    auto data =
        NewData(interleaved.size(), channels, sampleRate, std::move(name), SampleFormat::Float32);
    // Moved after NewData, which needs the vector's size to count frames: 6 stereo samples make 3.
    data->floats = std::move(interleaved);
    return AudioClip(std::move(data));
}

AudioClip AudioClip::FromPcm16(std::vector<int16_t> interleaved, int channels, int sampleRate,
                               std::string name) {
    if (!CheckShape(interleaved.size(), channels, sampleRate, name)) return {};
    auto data =
        NewData(interleaved.size(), channels, sampleRate, std::move(name), SampleFormat::Int16);
    data->pcm16 = std::move(interleaved);
    return AudioClip(std::move(data));
}

uint64_t AudioClip::id() const {
    return data_ ? data_->id : 0;
}
const std::string& AudioClip::name() const {
    return data_ ? data_->name : kNoName;
}
int AudioClip::channels() const {
    return data_ ? data_->channels : 0;
}
int AudioClip::sampleRate() const {
    return data_ ? data_->sampleRate : 0;
}
int64_t AudioClip::frameCount() const {
    return data_ ? data_->frames : 0;
}
SampleFormat AudioClip::format() const {
    return data_ ? data_->format : SampleFormat::Float32;
}

float AudioClip::length() const {
    if (!data_) return 0.0f;
    // Dividing in double keeps large frame counts exact until the final rounding. 66150 frames at
    // 44100 Hz give 1.5.
    return static_cast<float>(static_cast<double>(data_->frames) / data_->sampleRate);
}

float AudioClip::Sample(int64_t frame, int channel) const {
    if (!data_ || frame < 0 || frame >= data_->frames || channel < 0 ||
        channel >= data_->channels) {
        return 0.0f;
    }
    // Frames are interleaved, so frame 3, channel 1 of a stereo clip is at 3 * 2 + 1 = 7.
    size_t index = static_cast<size_t>(frame) * static_cast<size_t>(data_->channels) +
                   static_cast<size_t>(channel);
    if (data_->format == SampleFormat::Float32) return data_->floats[index];
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 ends just below 1.
    return static_cast<float>(data_->pcm16[index]) / 32768.0f;
}

// The span borrows the shared buffer and stays valid while some copy of the clip is alive.
std::span<const float> AudioClip::floatSamples() const {
    if (!data_) return {};
    return data_->floats;
}

std::span<const int16_t> AudioClip::pcm16Samples() const {
    if (!data_) return {};
    return data_->pcm16;
}

}  // namespace qb
