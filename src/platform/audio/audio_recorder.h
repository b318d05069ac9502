// AudioRecorder: a software mix of what the sound device is asked to play, frame by frame, so a
// run's audio can be kept as a file and measured (`quobble --script INPUT.json --record-audio
// OUT.wav`) even where the device is the null backend and nothing is heard.
//
//  - Each frame it takes the same voice requests the device gets and mixes, for every sound,
//    the stretch its clock moved over during the frame (the frame's real time x its pitch),
//    at the request's final gain and pan. The first frame of a sound starts at its beginning.
//  - Stereo, 44.1 kHz float, linear interpolation between clip samples, no limiter: the
//    16-bit WAV encoder clips any sum over full scale, as an overloaded output would.
//  - Voices beyond the device's pool are mixed too: the file is what the game asked for.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_request.h"

namespace qb {

class AudioRecorder {
  public:
    static constexpr int kSampleRate = 44100;

    // Mixes one frame of `seconds` real time of the requested voices onto the recording.
    void Mix(std::span<const VoiceRequest> requests, double seconds);

    // The recording so far as a stereo clip (empty before the first frame).
    AudioClip Recording() const;
    double seconds() const { return static_cast<double>(frames_) / kSampleRate; }

  private:
    std::vector<float> samples_;  // interleaved left, right
    size_t frames_ = 0;
    double owed_ = 0;  // fraction of a frame carried to the next call, so lengths add up
};

}  // namespace qb
