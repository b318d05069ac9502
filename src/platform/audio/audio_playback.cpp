/*
 * Keeps one sound's clock as a small state machine: Start leads to Playing, Pause and Resume
 * switch between Playing and Paused, and Stop or the end of an unlooped clip leads to Stopped.
 * Resume keeps the id, while Seek draws a new one.
 */
#include "platform/audio/audio_playback.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace qb {
namespace {
uint64_t NextPlaybackId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

void AudioPlayback::Start(AudioClip clip, double atSeconds) {
    clip_ = std::move(clip);
    if (!clip_.IsValid() || clip_.frameCount() == 0) {
        Stop();
        return;
    }
    state_ = PlaybackState::Playing;
    Seek(atSeconds);
}

void AudioPlayback::Stop() {
    state_ = PlaybackState::Stopped;
    time_ = 0;
}

void AudioPlayback::Pause() {
    if (state_ == PlaybackState::Playing) state_ = PlaybackState::Paused;
}

void AudioPlayback::Resume() {
    if (state_ == PlaybackState::Paused) state_ = PlaybackState::Playing;
}

void AudioPlayback::Seek(double seconds) {
    const double length = clip_.length();
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, std::max(0.0, length)) : 0.0;
    id_ = NextPlaybackId();
}

void AudioPlayback::Advance(double dt, float rate, bool loop) {
    // The negated tests also turn away NaN, which would otherwise spoil the clock for good.
    if (state_ != PlaybackState::Playing || !(dt > 0) || !(rate > 0)) return;
    const double length = clip_.length();
    time_ += dt * rate;
    if (time_ < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot: a 2 s clip reaching 2.2 s goes on from 0.2 s.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

}  // namespace qb
