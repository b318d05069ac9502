// The spectrum of what a sound plays: a windowed FFT (kissfft) over the clip's own samples
// just before the play position, read at the play pitch so a sound played an octave up shows
// its energy an octave up. Needs no device, so it works the same in silent mode.
//
// Layout: out.size() bins (a power of two, 64..8192) from an FFT of twice that many samples;
// bin k covers k * sampleRate / (2 * bins) Hz of the clip's rate. Values are amplitudes: a
// full-scale sine centred on a bin reads 0.5 there (with any window).
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/audio_clip.h"

namespace qb {

enum class FFTWindow : uint8_t {
    Rectangular,
    Triangle,
    Hamming,
    Hanning,
    Blackman,
    BlackmanHarris
};

struct SpectrumRequest {
    double time = 0;    // play position in seconds; the analysed samples end here
    float pitch = 1;    // playback rate; 0 analyses nothing new (treated as 1)
    bool loop = false;  // samples before the start wrap around to the clip's end
    int channel = 0;
    FFTWindow window = FFTWindow::Blackman;
};

// Fills `out` and returns true; a bad bin count, channel or empty clip fills zeros and returns
// false.
bool ComputeSpectrum(const AudioClip& clip, const SpectrumRequest& request, std::span<float> out);

}  // namespace qb
