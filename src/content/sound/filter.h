// Filters that shape noise and tones: a one-pole low/high-pass (gentle, 6 dB per octave) and
// the standard biquad (low-pass, high-pass, band-pass with a resonance Q), fixed or swept over
// the length of a sound. Cutoffs are in Hz and kept below the Nyquist frequency.
#pragma once

#include <cstdint>

#include "content/sound/signal.h"

namespace qb::synth {

enum class FilterType : uint8_t { LowPass, HighPass, BandPass };

// A one-pole stage is low- or high-pass only; BandPass acts as LowPass.
class OnePole {
  public:
    OnePole(FilterType type, float cutoffHz);
    float Process(float input);

  private:
    FilterType type_;
    float coefficient_;
    float state_ = 0.0f;
};

class Biquad {
  public:
    Biquad(FilterType type, float cutoffHz, float q = 0.7071f);
    // Changes the response without clearing the filter's memory, so sweeps stay smooth.
    void Set(FilterType type, float cutoffHz, float q);
    float Process(float input);

  private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void OnePoleFilter(Samples& samples, FilterType type, float cutoffHz);
void Filter(Samples& samples, FilterType type, float cutoffHz, float q = 0.7071f);
// The same for a loop: the filter first runs over the loop's end, so its start is filtered as
// if the loop had been playing, and no edge appears at the seam.
void FilterLoop(Samples& samples, FilterType type, float cutoffHz, float q = 0.7071f);
// The cutoff glides exponentially from startHz to endHz over the whole buffer.
void FilterSweep(Samples& samples, FilterType type, float startHz, float endHz, float q = 0.7071f);

}  // namespace qb::synth
