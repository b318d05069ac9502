// What the device is asked to render for one active sound in one frame: the sound's identity
// and clock, and its final gain, pan and pitch after source settings, group and position
// relative to the listener have been combined. Requests are rebuilt every frame; the clip
// pointer is a borrow valid only for the Update call that receives the request.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace qb {

struct VoiceRequest {
    uint64_t playbackId = 0;  // from AudioPlayback::id()
    const AudioClip* clip = nullptr;
    double time = 0;  // seconds into the clip
    float gain = 1;   // final linear gain, also how audible the sound is
    float pan = 0;    // -1 left .. +1 right
    float pitch = 1;  // final pitch; 0 halts the voice
    bool loop = false;
    bool paused = false;
};

}  // namespace qb
