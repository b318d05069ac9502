/*
 * Runs sample buffers in place through recursive low-pass, high-pass and band-pass filters. The
 * buffer functions each build a fresh filter, so no memory carries over from one call to the next,
 * and feed it the samples in order, since every output depends on earlier ones. Cutoffs are
 * clamped before any coefficient is computed.
 */
#include "content/sound/filter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace qb::synth {
namespace {

// The upper bound keeps the angle w below pi, so sin(w) and the biquad's alpha stay positive and
// its poles stay inside the unit circle. The lower bound keeps the sweep's ratio from dividing by
// zero.
float SafeCutoff(float hz) {
    return Clamp(hz, 10.0f, kSampleRate * 0.45f);
}

}  // namespace

OnePole::OnePole(FilterType type, float cutoffHz)
    : type_(type), coefficient_(std::exp(-2.0f * kPi * SafeCutoff(cutoffHz) / kSampleRate)) {}

float OnePole::Process(float input) {
    // The state moves a fraction (1 - coefficient) of the way to the input; the high-pass is what
    // the low-pass leaves behind.
    state_ = input + coefficient_ * (state_ - input);  // low-pass
    return type_ == FilterType::HighPass ? input - state_ : state_;
}

Biquad::Biquad(FilterType type, float cutoffHz, float q) {
    Set(type, cutoffHz, q);
}

void Biquad::Set(FilterType type, float cutoffHz, float q) {
    // Coefficients from the audio-EQ cookbook (bilinear transform of the analogue prototypes).
    const float w = 2.0f * kPi * SafeCutoff(cutoffHz) / kSampleRate;
    const float cosW = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * std::fmax(q, 0.05f));
    float b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case FilterType::LowPass:
            b0 = (1.0f - cosW) * 0.5f;
            b1 = 1.0f - cosW;
            b2 = b0;
            break;
        case FilterType::HighPass:
            b0 = (1.0f + cosW) * 0.5f;
            b1 = -(1.0f + cosW);
            b2 = b0;
            break;
        case FilterType::BandPass:  // 0 dB at the centre
            b0 = alpha;
            b1 = 0.0f;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here spares Process a division per sample.
    const float a0 = 1.0f + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cosW / a0;
    a2_ = (1.0f - alpha) / a0;
}

float Biquad::Process(float input) {
    // The history holds plain past inputs and outputs, not coefficient-scaled values, so Set can
    // run between samples.
    float y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void OnePoleFilter(Samples& samples, FilterType type, float cutoffHz) {
    OnePole filter(type == FilterType::BandPass ? FilterType::LowPass : type, cutoffHz);
    for (float& s : samples) s = filter.Process(s);
}

void Filter(Samples& samples, FilterType type, float cutoffHz, float q) {
    Biquad filter(type, cutoffHz, q);
    for (float& s : samples) s = filter.Process(s);
}

void FilterLoop(Samples& samples, FilterType type, float cutoffHz, float q) {
    Biquad filter(type, cutoffHz, q);
    // A few passes over the end settle the filter's memory into the loop's steady state.
    const size_t warm = std::min(samples.size(), Frames(0.25f));
    // Warm-up output is discarded and the samples stay unchanged; a loop shorter than 0.25 s is
    // run through whole.
    for (int pass = 0; pass < 4; ++pass)
        for (size_t i = samples.size() - warm; i < samples.size(); ++i) filter.Process(samples[i]);
    for (float& s : samples) s = filter.Process(s);
}

void FilterSweep(Samples& samples, FilterType type, float startHz, float endHz, float q) {
    constexpr size_t kBlock = 16;  // coefficients are refreshed this often
    Biquad filter(type, startHz, q);
    const float ratio = SafeCutoff(endHz) / SafeCutoff(startHz);
    const float count = static_cast<float>(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kBlock == 0) {
            // Equal times give equal pitch steps: from 700 to 2600 Hz, t = 0.5 gives about 1349
            // Hz. A single sample would otherwise divide by zero.
            float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f;
            filter.Set(type, SafeCutoff(startHz) * std::pow(ratio, t), q);
        }
        samples[i] = filter.Process(samples[i]);
    }
}

}  // namespace qb::synth
