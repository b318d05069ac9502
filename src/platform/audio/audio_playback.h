// One sound being played: its clip, its position in it and whether it runs. This clock is the
// game's own record of the sound: it advances by frame time x pitch whether or not a device
// renders it, so isPlaying, the play time and the end of a clip are the same with or without
// sound hardware, and a sound whose voice was stolen keeps its place and can resume.
//
// Invariants: a Stopped playback has time 0 and no clip position worth keeping; every Start or
// Seek draws a fresh id from one rising counter, so a larger id means a more recent start and
// the device can tell a restart from a sound that simply goes on.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace qb {

enum class PlaybackState : uint8_t { Stopped, Playing, Paused };

class AudioPlayback {
  public:
    // Plays `clip` from `atSeconds` (clamped into the clip). An empty clip leaves it stopped.
    void Start(AudioClip clip, double atSeconds = 0);
    void Stop();
    void Pause();
    void Resume();
    // Jumps to a position; the voice playing it restarts there.
    void Seek(double seconds);
    // Moves on by `dt` seconds at playback rate `rate` (0 halts). A sound that reaches its end
    // stops, or wraps when `loop` is set.
    void Advance(double dt, float rate, bool loop);

    bool IsActive() const { return state_ != PlaybackState::Stopped; }
    bool IsPlaying() const { return state_ == PlaybackState::Playing; }
    bool IsPaused() const { return state_ == PlaybackState::Paused; }
    PlaybackState state() const { return state_; }
    double time() const { return time_; }
    uint64_t id() const { return id_; }
    const AudioClip& clip() const { return clip_; }

  private:
    AudioClip clip_;
    double time_ = 0;
    PlaybackState state_ = PlaybackState::Stopped;
    uint64_t id_ = 0;
};

}  // namespace qb
