// Tone sources: sine, square, saw and triangle oscillators (square and saw band-limited so
// high notes do not alias into hiss), pitch sweeps, and two-operator FM for bells, clangs and
// wobbles. Oscillators are deterministic: they take no random input.
#pragma once

#include <cstdint>

#include "content/sound/signal.h"

namespace qb::synth {

enum class Waveform : uint8_t { Sine, Square, Saw, Triangle };

// A frequency that glides from startHz towards endHz with time constant `seconds`
// (f(t) = end + (start - end) * e^(-t / seconds)): a falling kick, a rising pop.
struct PitchSweep {
    float startHz = 440.0f;
    float endHz = 440.0f;
    float seconds = 0.05f;

    static PitchSweep Constant(float hz) { return {hz, hz, 1.0f}; }
    float At(float t) const;
};

Samples Oscillator(Waveform waveform, float seconds, PitchSweep pitch, float startPhase = 0.0f);
Samples Sine(float seconds, PitchSweep pitch);

// A sine carrier phase-modulated by a sine at `ratio` x the carrier frequency. The modulation
// index glides from indexStart to indexEnd with time constant indexSeconds: a high index at the
// strike that fades gives the bright-then-pure character of struck metal and bells.
struct FmSettings {
    PitchSweep carrier;
    float ratio = 1.0f;
    float indexStart = 2.0f;
    float indexEnd = 0.0f;
    float indexSeconds = 0.1f;
};
Samples FmTone(float seconds, const FmSettings& settings);

}  // namespace qb::synth
