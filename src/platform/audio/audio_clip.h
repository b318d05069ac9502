// A sound in memory: interleaved PCM frames, mono or stereo, 32-bit float or 16-bit integer,
// at a sample rate. A clip is a cheap value: copies share one immutable sample buffer, so a
// sound library can hand the same clip to a thousand sources. A default-constructed clip is
// empty (IsValid() false) and plays nothing.
//
// Invariants of a valid clip: channels is 1 or 2, sampleRate > 0, the buffer holds exactly
// frameCount * channels samples, and id() is unique for the life of the program.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qb {

enum class SampleFormat : uint8_t { Float32, Int16 };

class AudioClip {
  public:
    static constexpr int kMaxSampleRate = 384000;

    AudioClip() = default;

    // Builds a clip from interleaved samples. Channel counts other than 1 or 2, a sample rate
    // outside 1..kMaxSampleRate or a sample count that is not a whole number of frames give an
    // empty clip and a log line. Float samples are expected in -1..1.
    static AudioClip FromSamples(std::vector<float> interleaved, int channels, int sampleRate,
                                 std::string name = {});
    static AudioClip FromPcm16(std::vector<int16_t> interleaved, int channels, int sampleRate,
                               std::string name = {});

    bool IsValid() const { return data_ != nullptr; }
    // Unique per sample buffer while it lives; 0 for an empty clip.
    uint64_t id() const;
    const std::string& name() const;
    int channels() const;
    int sampleRate() const;
    int64_t frameCount() const;
    SampleFormat format() const;
    // Duration in seconds; 0 for an empty clip.
    float length() const;

    // One sample as a float in -1..1; 0 outside the clip or for a missing channel.
    float Sample(int64_t frame, int channel) const;
    // The raw interleaved buffer of the clip's own format; the other one is empty.
    std::span<const float> floatSamples() const;
    std::span<const int16_t> pcm16Samples() const;

    // Lets a cache (the device's sound buffers) notice when the last copy of this clip is gone.
    std::weak_ptr<const void> Watch() const { return data_; }

    // Two clips are the same when they share one sample buffer.
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

  private:
    struct Data;
    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    static std::shared_ptr<Data> NewData(size_t sampleCount, int channels, int sampleRate,
                                         std::string name, SampleFormat format);
    static bool CheckShape(size_t sampleCount, int channels, int sampleRate,
                           const std::string& name);

    std::shared_ptr<const Data> data_;
};

}  // namespace qb
