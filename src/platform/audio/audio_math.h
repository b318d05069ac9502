// The arithmetic of the audio engine, free of any device so it can be tested alone:
// decibel <-> linear gain, distance attenuation and stereo pan of a positional source relative
// to the listener (the camera), and the final gain and pitch of a sound through its group.
//
// Conventions: gains are linear amplitude factors; -80 dB is the floor and means silence, so
// LinearToDecibels(0) = -80 and DecibelsToLinear(-80) = 0 exactly. Pan runs from -1 (left) to
// +1 (right). Positions are world units in x and y; depth is ignored.
#pragma once

#include "platform/core/math.h"

namespace qb {

inline constexpr float kMinDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;
// Pitch ratios are kept within what the voices can play so that a sound's own clock (which
// decides when it ends) never runs ahead of what is heard.
inline constexpr float kMaxPitch = 8.0f;

// 10^(dB/20), with the floor (and anything below it) giving exactly 0. Clamped to +20 dB.
float DecibelsToLinear(float decibels);
// 20*log10(linear); 0, negatives and NaN give -80 dB. Clamped to -80..+20 dB.
float LinearToDecibels(float linear);

// Amplitude factor of a positional source at `distance` from the listener: 1 within
// minDistance, then minDistance / distance, no further drop beyond maxDistance.
float DistanceAttenuation(float distance, float minDistance, float maxDistance);

struct SpatialMix {
    float gain = 1.0f;  // attenuation factor, 0..1
    float pan = 0.0f;   // -1..1
};

// How a source at `source` sounds to a listener at `listener`. spatialBlend 0 is a flat sound
// (no attenuation, centred), 1 fully positional; values between blend linearly. Sources near
// the listener (within about minDistance) stay close to the centre.
SpatialMix SpatialMixAt(Vec2 source, Vec2 listener, float spatialBlend, float minDistance,
                        float maxDistance);

// A source's own volume and pitch combined with its group's; the pitch is kept in 0..kMaxPitch
// (0 means the sound is halted, as when the game is paused).
float CombinedGain(float sourceVolume, float groupGain);
float CombinedPitch(float sourcePitch, float groupPitch);

}  // namespace qb
