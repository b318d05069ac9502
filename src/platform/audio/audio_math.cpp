#include "platform/audio/audio_math.h"

#include <cmath>

namespace qb {

float DecibelsToLinear(float decibels) {
    if (!(decibels > kMinDecibels)) return 0.0f;  // also catches NaN
    return std::pow(10.0f, std::fmin(decibels, kMaxDecibels) / 20.0f);
}

float LinearToDecibels(float linear) {
    if (!(linear > 0.0f)) return kMinDecibels;
    return Clamp(20.0f * std::log10(linear), kMinDecibels, kMaxDecibels);
}

float DistanceAttenuation(float distance, float minDistance, float maxDistance) {
    float nearEdge = std::fmax(minDistance, 1e-3f);
    float farEdge = std::fmax(maxDistance, nearEdge);
    float d = Clamp(distance, nearEdge, farEdge);
    return nearEdge / d;
}

SpatialMix SpatialMixAt(Vec2 source, Vec2 listener, float spatialBlend, float minDistance,
                        float maxDistance) {
    float blend = Clamp01(spatialBlend);
    Vec2 offset = source - listener;
    float distance = offset.Length();
    float attenuation = DistanceAttenuation(distance, minDistance, maxDistance);
    // The direction is measured as if the listener stood minDistance in front of the plane,
    // so a source passing through the listener pans smoothly instead of flipping sides.
    float nearEdge = std::fmax(minDistance, 1e-3f);
    float side = offset.x / std::sqrt(distance * distance + nearEdge * nearEdge);
    SpatialMix mix;
    mix.gain = Lerp(1.0f, attenuation, blend);
    mix.pan = Clamp(side, -1.0f, 1.0f) * blend;
    return mix;
}

float CombinedGain(float sourceVolume, float groupGain) {
    return std::fmax(0.0f, sourceVolume) * std::fmax(0.0f, groupGain);
}

float CombinedPitch(float sourcePitch, float groupPitch) {
    float pitch = sourcePitch * groupPitch;
    if (!(pitch > 0.0f)) return 0.0f;
    return std::fmin(pitch, kMaxPitch);
}

}  // namespace qb
