// Measurements of a mono sound at the synthesiser's rate, the numbers used to judge sounds
// nobody can listen to here and to level them against each other:
//  - loudness in LUFS after the standard K-weighting (a high shelf near 1.7 kHz and a 38 Hz
//    high-pass): the loudest 400 ms window ("momentary") and the gated whole ("integrated");
//  - the share of energy in a frequency band, optionally over a time window only;
//  - the loudness lost through a phone-sized speaker (nothing below about 250 Hz);
//  - the rise time (start to the highest sample) and, for loops, the level dip at the seam.
// Sounds shorter than one 400 ms window are measured as if padded with silence, so a short
// tick reads quieter than a held tone of the same peak, as it sounds.
#pragma once

#include "content/sound/signal.h"

namespace qb::synth {

inline constexpr float kSilentLoudness = -120.0f;  // LUFS of silence

// The K-weighted signal (same length).
Samples KWeighted(const Samples& samples);
// The loudest 400 ms window (100 ms steps), in LUFS.
float MomentaryLoudness(const Samples& samples);
// Gated integrated loudness (absolute -70 LUFS gate, then 10 LU under the ungated mean).
float IntegratedLoudness(const Samples& samples);

// Share 0..1 of the energy between lowHz and highHz (0 and beyond Nyquist allowed), counted
// in [fromSeconds, toSeconds) of the sound (toSeconds <= 0: to the end).
float BandShare(const Samples& samples, float lowHz, float highHz, float fromSeconds = 0.0f,
                float toSeconds = 0.0f);
// How many dB of momentary loudness a small speaker that plays nothing under 250 Hz loses.
float PhoneSpeakerLoss(const Samples& samples);
// Seconds from the start to the highest absolute sample.
float RiseTime(const Samples& samples);
// For a loop: how far (dB, >= 0) the level of the 30 ms round the wrap from end to start falls
// under the level of the 200 ms on either side.
float SeamDip(const Samples& samples);
// The jump at the wrap (last sample to first) over the loop's RMS sample-to-sample step.
float SeamJump(const Samples& samples);

}  // namespace qb::synth
