// Mono sample buffers at the synthesiser's rate, and the small operations every sound recipe
// uses on them: lengths in seconds, mixing at an offset, gain, envelopes, fades, peak level
// and normalising. Samples are floats meant to end in -1..1 once a sound is normalised.
#pragma once

#include <cstddef>
#include <vector>

namespace qb::synth {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

size_t Frames(float seconds);
float Seconds(size_t frames);
Samples Silence(float seconds);

// Adds `source` x gain into `target` starting at `atSeconds`, growing `target` as needed.
void MixInto(Samples& target, const Samples& source, float gain = 1.0f, float atSeconds = 0.0f);
void Scale(Samples& samples, float gain);
// Multiplies sample by sample; `envelope` shorter than `samples` silences the rest.
void Multiply(Samples& samples, const Samples& envelope);

float Peak(const Samples& samples);
// Scales so that the highest absolute sample sits at `peakDecibels` dBFS; silence stays silent.
void NormalizePeak(Samples& samples, float peakDecibels = -1.0f);
// `samples` scaled to a peak of full scale, for mixing layers by their gains; near-silence
// (a peak under 1e-4) is scaled as if it peaked there, so it stays quiet.
Samples Normalized(Samples samples);
void FadeIn(Samples& samples, float seconds);
void FadeOut(Samples& samples, float seconds);
// Cuts or pads to exactly `seconds`.
void Resize(Samples& samples, float seconds);
// Removes any offset from zero (a 20 Hz high-pass), so sounds start and end at rest.
void RemoveDc(Samples& samples);

// --- Loops ---
// Adds `source` x gain into the loop `target` at `atSeconds`, wrapping what runs past the end
// round to the start (the loop keeps its length).
void MixIntoLoop(Samples& target, const Samples& source, float gain, float atSeconds);
// Turns a sound into a loop `overlapSeconds` shorter: its last overlap is crossfaded (equal
// power, for noise) into its start, so the end runs on into the start without a seam.
void MakeSeamless(Samples& samples, float overlapSeconds);
// Drops the samples after the last one above `belowPeakDecibels` under the peak.
void TrimTail(Samples& samples, float belowPeakDecibels);

}  // namespace qb::synth
