// Effects that turn raw sources into believable sounds:
//  - modal resonators: a bank of decaying sine modes excited by a strike, the body of every
//    solid material (wood, metal, glass, plastic, stone); inharmonic mode ratios ring like
//    metal, short decays knock like wood;
//  - a strike excitation: the short pulse a hard or soft object delivers;
//  - soft-clipping distortion, for weight and grit;
//  - a look-ahead peak limiter, the ceiling every finished sound is held under;
//  - a feedback comb and a small room reverb (parallel combs into all-passes) for tails.
#pragma once

#include <span>

#include "content/sound/signal.h"
#include "platform/core/random.h"

namespace qb::synth {

struct Mode {
    float hz = 440.0f;
    float decay = 0.2f;  // seconds to fall by 60 dB
    float gain = 1.0f;
};

// The response of `modes` to `excitation`, `seconds` long. Modes above the Nyquist frequency
// are skipped. An impulse of 1 rings each mode at about its own gain.
Samples Resonate(const Samples& excitation, std::span<const Mode> modes, float seconds);

// A strike: a raised-cosine pulse `width` seconds wide (short = hard and bright, long = soft
// and dull) with a touch of noise for texture.
Samples Strike(float width, float noise, Random& random);

// tanh soft clipping; drive 1 is gentle, 5 is heavy. The peak level is kept.
void Distort(Samples& samples, float drive);

// Holds every sample at or under `ceilingDecibels` dBFS by turning the gain down just before
// a peak (a few ms of look-ahead, smooth on both sides) and letting it recover over
// `releaseSeconds`. Quieter passages are left alone.
void Limit(Samples& samples, float ceilingDecibels, float releaseSeconds = 0.06f);

// A feedback comb: echoes every `delay` seconds, each `feedback` times the last, darkened by
// `damping` (0 bright .. 1 dull). The buffer grows by the tail.
void Comb(Samples& samples, float delay, float feedback, float damping, float tailSeconds);

// A small room: `decay` seconds of tail (to -60 dB), `damping` 0..1, `wet` mix 0..1. The buffer
// grows by the tail.
void Reverb(Samples& samples, float decay, float damping, float wet);

}  // namespace qb::synth
