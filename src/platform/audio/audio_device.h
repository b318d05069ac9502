// AudioDevice: the program's sound output on OpenAL Soft. It owns the device and context, a
// fixed pool of voices (AL sources) shared by every sound, and one AL buffer per clip in use.
// Each frame it renders a scene's active sounds: a sound keeps its voice while it plays, new
// sounds start at their own clock's position, and when there are more sounds than voices the
// quietest go silent (VoiceAllocator) while their clocks run on.
//
//  - Panning and distance attenuation are computed by us (audio_math.h), so the AL listener
//    stays at the origin and every voice is placed on a unit circle around it by its pan.
//  - Without any usable sound device the game runs silent: construction logs that once and
//    every later call does nothing. Headless runs use OpenAL Soft's null backend
//    (ALSOFT_DRIVERS=null), which behaves like a real device.
//  - One device per program; it must outlive nothing but itself (it borrows no scene).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/voice_request.h"
#include "platform/core/math.h"

namespace qb {

class AudioSystem;

struct AudioDeviceOptions {
    std::string deviceName;  // empty: the system's default output
    int maxVoices = 32;      // sounds heard at once; the rest wait silently
};

class AudioDevice {
  public:
    explicit AudioDevice(const AudioDeviceOptions& options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when no device could be opened; the game then runs without sound.
    bool IsSilent() const;

    // The listener is the camera: call once per frame with its world position.
    void SetListenerPosition(Vec2 position);
    Vec2 listenerPosition() const { return listener_; }

    // Renders this frame's sounds of one scene, as heard from the listener.
    void Update(const AudioSystem& sceneAudio);
    // The same for requests built by the caller (clip pointers borrowed for this call).
    void Update(std::span<const VoiceRequest> requests);

    // Holds every voice while the application is in the background; Update does nothing
    // until it is resumed.
    void SetPaused(bool paused);
    // Silences every voice at once (for a scene switch); sounds asked for again restart.
    void StopAll();

    int voiceCount() const;
    // Voices rendering a sound right now.
    int busyVoiceCount() const;

  private:
    struct Backend;  // the OpenAL state; absent when silent
    std::unique_ptr<Backend> backend_;
    Vec2 listener_;
};

}  // namespace qb
