/*
 * Adds each frame's audible voices into one growing stereo buffer, which Recording turns into a
 * clip. Mix first lengthens the buffer with silence, then sums each voice over it, so frames
 * without sound still take up their time.
 */
#include "platform/audio/audio_recorder.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// The clip's value at fractional frame `at`, 0 outside it (a loop wraps round first).
float SampleAt(const AudioClip& clip, double at, int channel) {
    const auto frame = static_cast<int64_t>(std::floor(at));
    const float t = static_cast<float>(at - static_cast<double>(frame));
    // A mono clip gives its one channel to both sides.
    const int c = std::min(channel, clip.channels() - 1);
    return clip.Sample(frame, c) * (1.0f - t) + clip.Sample(frame + 1, c) * t;
}

}  // namespace

void AudioRecorder::Mix(std::span<const VoiceRequest> requests, double seconds) {
    if (!(seconds > 0)) return;
    // At 144 calls a second each is worth 306.25 frames: 306 are written and 0.25 is carried, so
    // about every fourth call writes 307.
    const double exact = seconds * kSampleRate + owed_;
    const auto count = static_cast<size_t>(exact);
    owed_ = exact - static_cast<double>(count);
    const size_t first = frames_;
    frames_ += count;
    samples_.resize(frames_ * 2, 0.0f);
    for (const VoiceRequest& r : requests) {
        // A paused voice still carries its pitch, so without this test the same stretch would be
        // mixed again every frame.
        if (!r.clip || !r.clip->IsValid() || r.paused || !(r.pitch > 0) || !(r.gain > 0)) continue;
        const AudioClip& clip = *r.clip;
        const double clipFrames = static_cast<double>(clip.frameCount());
        const double step = static_cast<double>(clip.sampleRate()) / kSampleRate * r.pitch;
        // The clock already stands at the end of this frame: mix the stretch that led there.
        double at = (r.time - seconds * r.pitch) * clip.sampleRate();
        // A loop that has just wrapped began this stretch before the clip's end. For a 1 s clip at
        // 44100 Hz, time 0.01 s, pitch 1 and a 0.02 s frame, -441 becomes 43659.
        if (at < 0) at = r.loop ? std::fmod(at, clipFrames) + clipFrames : 0;
        const float pan = std::clamp(r.pan, -1.0f, 1.0f);
        // Panning only lowers the far side: pan 0.5 gives left 0.5 and right 1.
        const float left = r.gain * std::min(1.0f, 1.0f - pan);
        const float right = r.gain * std::min(1.0f, 1.0f + pan);
        for (size_t i = 0; i < count; ++i, at += step) {
            if (at >= clipFrames) {
                if (!r.loop) break;
                at = std::fmod(at, clipFrames);
            }
            float* out = &samples_[(first + i) * 2];
            out[0] += SampleAt(clip, at, 0) * left;
            out[1] += SampleAt(clip, at, 1) * right;
        }
    }
}

AudioClip AudioRecorder::Recording() const {
    if (frames_ == 0) return {};
    return AudioClip::FromSamples(samples_, 2, kSampleRate, "recording");
}

}  // namespace qb
