/*
 * Provides the buffer arithmetic that recipes and the final levelling in SoundLibrary are built
 * from. Times in seconds become sample counts through Frames, and most operations then change the
 * caller's buffer in place. Layers are usually brought to full scale by Normalized and added with
 * MixInto, which lets the target grow; MixIntoLoop keeps its length and wraps instead. Sums are
 * not clipped here, so a mix can pass full scale until something scales or limits it.
 */
#include "content/sound/signal.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_math.h"
#include "platform/core/math.h"

namespace qb::synth {

size_t Frames(float seconds) {
    // Rounds to the nearest sample, so 0.0005 s (22.05 samples) gives 22. Zero and negative times
    // give 0, which makes a negative offset in MixInto start at the beginning.
    return seconds > 0 ? static_cast<size_t>(std::lround(seconds * kSampleRate)) : 0;
}

float Seconds(size_t frames) {
    return static_cast<float>(frames) / kSampleRate;
}

Samples Silence(float seconds) {
    return Samples(Frames(seconds), 0.0f);
}

void MixInto(Samples& target, const Samples& source, float gain, float atSeconds) {
    size_t offset = Frames(atSeconds);
    // Grows before adding, so an empty target works and a gap before the offset is filled with
    // silence.
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Scale(Samples& samples, float gain) {
    for (float& s : samples) s *= gain;
}

void Multiply(Samples& samples, const Samples& envelope) {
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= i < envelope.size() ? envelope[i] : 0.0f;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void NormalizePeak(Samples& samples, float peakDecibels) {
    float peak = Peak(samples);
    // Leaves silence alone, as dividing by its peak would give infinities or NaN.
    if (peak <= 1e-9f) return;
    Scale(samples, DecibelsToLinear(peakDecibels) / peak);
}

Samples Normalized(Samples samples) {
    // The floor limits the gain to 10000: a peak of 0.00001 ends at 0.1, not at full scale.
    Scale(samples, 1.0f / std::max(1e-4f, Peak(samples)));
    return samples;
}

void FadeIn(Samples& samples, float seconds) {
    size_t n = std::min(Frames(seconds), samples.size());
    // The first sample becomes 0 and the last faded one gets (n - 1) / n, so the untouched sample
    // after it continues the ramp.
    for (size_t i = 0; i < n; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Samples& samples, float seconds) {
    size_t n = std::min(Frames(seconds), samples.size());
    size_t start = samples.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // Counting from i + 1 makes t reach 1 on the last sample, where the gain is 0.5 - 0.5 = 0.
        float t = static_cast<float>(i + 1) / static_cast<float>(n);
        // A raised-cosine tail ends softer than a straight ramp.
        samples[start + i] *= 0.5f + 0.5f * std::cos(t * kPi);
    }
}

void Resize(Samples& samples, float seconds) {
    samples.resize(Frames(seconds), 0.0f);
}

void RemoveDc(Samples& samples) {
    const float r = std::exp(-2.0f * kPi * 20.0f / kSampleRate);
    float previousIn = 0.0f, previousOut = 0.0f;
    for (float& s : samples) {
        float out = s - previousIn + r * previousOut;
        // The raw input has to be saved before `s` is overwritten, because the next step subtracts
        // the unfiltered sample.
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

void MixIntoLoop(Samples& target, const Samples& source, float gain, float atSeconds) {
    // An empty loop would make the modulo below divide by zero.
    if (target.empty()) return;
    size_t offset = Frames(atSeconds) % target.size();
    // With a 100-sample loop and offset 90, a 30-sample source lands on 90 to 99 and then 0 to 19.
    // A source longer than the loop goes round again and adds onto itself.
    for (size_t i = 0; i < source.size(); ++i)
        target[(offset + i) % target.size()] += source[i] * gain;
}

void MakeSeamless(Samples& samples, float overlapSeconds) {
    // At most half the sound, so the blended head never overwrites the tail still to be read. With
    // 1000 samples and an overlap of 200, samples 800 to 999 are mixed into 0 to 199 and the loop
    // keeps 800; sample 799 is then followed by what was mostly sample 800.
    const size_t overlap = std::min(Frames(overlapSeconds), samples.size() / 2);
    if (overlap == 0) return;
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        // At i = 0 the start is all tail, so the loop's last sample leads on into it.
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
        samples[i] =
            samples[i] * std::sin(0.5f * kPi * t) + samples[length + i] * std::cos(0.5f * kPi * t);
    }
    samples.resize(length);
}

void TrimTail(Samples& samples, float belowPeakDecibels) {
    // The sign of the argument doesn't matter. In a silent buffer the floor is 0 and every sample
    // is at or below it, so the result is empty.
    const float floor = Peak(samples) * DecibelsToLinear(-std::fabs(belowPeakDecibels));
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) <= floor) --end;
    samples.resize(end);
}

}  // namespace qb::synth
