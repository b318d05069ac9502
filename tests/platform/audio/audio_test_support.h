// Helpers shared by the audio tests: a log listener that keeps the lines it hears, and clips of
// pure tones.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace qb::test {

// Records every log line written while it lives.
class LogCapture {
  public:
    LogCapture() {
        id_ = Log::Subscribe([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::Unsubscribe(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int CountContaining(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

  private:
    int id_ = 0;
};

// A mono sine of `seconds` at `frequency` Hz and amplitude `amplitude`.
inline AudioClip SineClip(float frequency, float seconds, int sampleRate = 44100,
                          float amplitude = 1.0f) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0f * 3.14159265f * frequency * static_cast<float>(i) /
                                          static_cast<float>(sampleRate));
    }
    return AudioClip::FromSamples(std::move(samples), 1, sampleRate, "sine");
}

}  // namespace qb::test
