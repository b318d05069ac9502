/*
 * Turns a frequency curve into samples by keeping a phase, counted in cycles from 0 to 1, and
 * moving it on by pitch / sample rate after each sample. Oscillator reads the wave's value off
 * that phase and rounds its jumps with PolyBlep; FmTone runs two phases and lets one bend the
 * other. Both ask PitchSweep::At for the pitch at each sample, and nothing is kept between calls.
 */
#include "content/sound/oscillator.h"

#include <cmath>

#include "platform/core/math.h"

namespace qb::synth {
namespace {

// The polynomial band-limited step: subtracting it around each jump of a naive square or saw
// removes most of the aliasing at almost no cost.
float PolyBlep(float phase, float increment) {
    // Just after a jump the correction climbs from -1 to 0; in the last step before it, from 0 to
    // 1. A saw therefore reaches 1 - 1 = 0 before its wrap and -1 + 1 = 0 after it. An increment
    // of 0 enters neither branch, so there is no division by zero.
    if (phase < increment) {
        float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - increment) {
        float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

}  // namespace

float PitchSweep::At(float t) const {
    if (seconds <= 0.0f) return endHz;
    // After `seconds` about 37% of the distance is left: 200 Hz gliding to 100 Hz is then at about
    // 137 Hz.
    return endHz + (startHz - endHz) * std::exp(-t / seconds);
}

Samples Oscillator(Waveform waveform, float seconds, PitchSweep pitch, float startPhase) {
    Samples out(Frames(seconds));
    float phase = Wrap(startPhase);
    // The triangle integrator starts on the wave's own value at the start phase.
    float triangle = phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    for (size_t i = 0; i < out.size(); ++i) {
        // Cycles per sample: 440 Hz gives about 0.01. The cap at 0.5, half the sample rate, also
        // keeps PolyBlep's two windows from overlapping.
        float increment = std::fmin(pitch.At(Seconds(i)) / kSampleRate, 0.5f);
        float value = 0.0f;
        switch (waveform) {
            case Waveform::Sine:
                value = std::sin(2.0f * kPi * phase);
                break;
            case Waveform::Saw:
                value = 2.0f * phase - 1.0f - PolyBlep(phase, increment);
                break;
            case Waveform::Square:
            case Waveform::Triangle: {
                value = phase < 0.5f ? 1.0f : -1.0f;
                // The square jumps up at phase 0 and down at 0.5, so the second correction is
                // shifted half a cycle and has the opposite sign.
                value += PolyBlep(phase, increment);
                value -= PolyBlep(Wrap(phase + 0.5f), increment);
                // Half a cycle at +1 adds 4 x 0.5 = 2, just the climb from -1 to 1. The leak
                // scales with the increment, so it takes about 5% per cycle at any pitch.
                if (waveform == Waveform::Triangle) {
                    // A leaky integral of the band-limited square is a band-limited triangle.
                    triangle = increment * value * 4.0f + (1.0f - increment * 0.05f) * triangle;
                    value = triangle;
                }
                break;
            }
        }
        out[i] = value;
        phase = Wrap(phase + increment);
    }
    return out;
}

Samples Sine(float seconds, PitchSweep pitch) {
    return Oscillator(Waveform::Sine, seconds, pitch);
}

Samples FmTone(float seconds, const FmSettings& settings) {
    Samples out(Frames(seconds));
    float carrierPhase = 0.0f, modulatorPhase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        float hz = settings.carrier.At(t);
        float index =
            settings.indexEnd + (settings.indexStart - settings.indexEnd) *
                                    std::exp(-t / std::fmax(settings.indexSeconds, 1e-4f));
        float modulation = index * std::sin(2.0f * kPi * modulatorPhase);
        out[i] = std::sin(2.0f * kPi * carrierPhase + modulation);
        // Phases are summed step by step, not computed as hz x t, so a gliding pitch bends the
        // wave without jumps. The modulator follows the glide too: a 200 Hz carrier with ratio 1.5
        // is modulated at 300 Hz.
        carrierPhase = Wrap(carrierPhase + hz / kSampleRate);
        modulatorPhase = Wrap(modulatorPhase + hz * settings.ratio / kSampleRate);
    }
    return out;
}

}  // namespace qb::synth
