/*
 * Measures finished or half-finished sounds without changing them: loudness, spectral balance,
 * time to the peak and how well a loop joins. The loudness figures share one chain, in which
 * KWeighted filters a copy, BlockPowers averages it in overlapping blocks and Lufs turns a power
 * into decibels. SoundLibrary uses MomentaryLoudness to work out the gain of each sound, so a
 * change in that chain shifts the level of the whole library. BandShare takes its own path through
 * Fft, and the seam measures work on the plain samples. No state is kept between calls.
 */
#include "content/sound/sound_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "platform/core/math.h"

namespace qb::synth {
namespace {

// Coefficients with a0 already divided out of the feedback terms; a1 and a2 are subtracted in
// RunBiquad, so their signs must follow that form.
struct BiquadCoefficients {
    double b0, b1, b2, a1, a2;
};

void RunBiquad(Samples& s, const BiquadCoefficients& c) {
    // The history starts from silence on each call, so a sound has to be passed whole, not in
    // pieces. Double precision matters for low cutoffs, where the feedback terms nearly cancel and
    // float rounding would build up.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        double x = v;
        double y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        v = static_cast<float>(y);
    }
}

double MeanSquare(const Samples& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
    // Divides by the requested length even if the buffer ends sooner, so missing samples count as
    // silence.
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

float Lufs(double meanSquare) {
    // The lower bound keeps log10 away from zero. A mean square of 0.5 gives -0.691 - 3.01, about
    // -3.7.
    return meanSquare > 1e-14 ? static_cast<float>(-0.691 + 10.0 * std::log10(meanSquare))
                              : kSilentLoudness;
}

// The mean squares of the 400 ms K-weighted blocks, 100 ms apart, padding short sounds.
std::vector<double> BlockPowers(const Samples& samples) {
    Samples k = KWeighted(samples);
    const size_t block = Frames(0.4f), hop = Frames(0.1f);
    // Padding guarantees at least one block, and it makes short sounds read quieter: a steady 0.1
    // s burst fills a quarter of its block and measures about 6 dB lower than the same level held
    // for 0.4 s.
    if (k.size() < block) k.resize(block, 0.0f);
    std::vector<double> powers;
    // Only whole blocks count, so the last 50 ms of a 0.45 s sound are left out.
    for (size_t at = 0; at + block <= k.size(); at += hop)
        powers.push_back(MeanSquare(k, at, at + block));
    return powers;
}

// In-place radix-2 transform; the length must be a power of two, which BandShare ensures. The
// output is not scaled by n, which cancels out in BandShare's ratio.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the input in bit-reversed order, with j as the reverse of i: for n = 8, index 1 (001)
    // trades places with 4 (100). The i < j test swaps each pair once; without it the second visit
    // would undo the swap.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges transforms of half the length into longer ones, doubling until one spans the whole
    // array; w is the rotation applied to the upper half.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * 3.14159265358979323846 / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t j = 0; j < len / 2; ++j) {
                std::complex<double> u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

Samples KWeighted(const Samples& samples) {
    // Both stages are computed from kSampleRate rather than taken from a fixed table, so the
    // weighting follows the rate.
    const double fs = kSampleRate;
    Samples out = samples;
    {  // the head's high shelf
        const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(3.14159265358979323846 * f0 / fs);
        const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        RunBiquad(out, {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                        (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                        (1.0 - k / q + k * k) / a0});
    }
    {  // the low-frequency roll-off
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(3.14159265358979323846 * f0 / fs);
        const double a0 = 1.0 + k / q + k * k;
        // The numerator stays undivided by a0, unlike in PhoneSpeakerLoss. Dividing it would lower
        // readings by about 0.05 dB.
        RunBiquad(out, {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0});
    }
    return out;
}

float MomentaryLoudness(const Samples& samples) {
    if (samples.empty()) return kSilentLoudness;
    std::vector<double> powers = BlockPowers(samples);
    // Takes the loudest block, so a long quiet tail doesn't pull the figure down.
    return Lufs(*std::max_element(powers.begin(), powers.end()));
}

float IntegratedLoudness(const Samples& samples) {
    if (samples.empty()) return kSilentLoudness;
    std::vector<double> powers = BlockPowers(samples);
    // Averages powers, not decibels, over the blocks louder than the threshold; 0 if none pass.
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        int count = 0;
        for (double p : powers)
            if (Lufs(p) > threshold) sum += p, ++count;
        return count ? sum / count : 0.0;
    };
    // The first pass drops near-silence, and its mean sets a second gate 10 dB lower. With half
    // the blocks at -20 and half at -40, the first mean is about -23, the gate falls at -33 and
    // the result is -20.
    double absolute = gatedMean(-70.0);
    return Lufs(gatedMean(Lufs(absolute) - 10.0));
}

float BandShare(const Samples& samples, float lowHz, float highHz, float fromSeconds,
                float toSeconds) {
    size_t from = std::min(Frames(fromSeconds), samples.size());
    // A `toSeconds` of zero or less means up to the end of the sound.
    size_t to = toSeconds > 0.0f ? std::min(Frames(toSeconds), samples.size()) : samples.size();
    if (to <= from) return 0.0f;
    size_t n = 1;
    while (n < to - from) n <<= 1;
    // Slots past the copied range stay zero, padding it to a power of two: 1000 samples use n =
    // 1024, with bins about 43 Hz apart.
    std::vector<std::complex<double>> spectrum(n);
    for (size_t i = from; i < to; ++i) spectrum[i - from] = samples[i];
    Fft(spectrum);
    double inside = 0, total = 0;
    // Starts at bin 1 so a constant offset doesn't count. The band includes lowHz but not highHz,
    // so neighbouring bands never share a bin.
    for (size_t bin = 1; bin <= n / 2; ++bin) {
        double hz = static_cast<double>(bin) * kSampleRate / static_cast<double>(n);
        double power = std::norm(spectrum[bin]);
        total += power;
        if (hz >= lowHz && hz < highHz) inside += power;
    }
    return total > 0 ? static_cast<float>(inside / total) : 0.0f;
}

float PhoneSpeakerLoss(const Samples& samples) {
    // Two Butterworth high-pass stages at 250 Hz: a steep 24 dB per octave roll-off.
    Samples phone = samples;
    const double k = std::tan(3.14159265358979323846 * 250.0 / kSampleRate), q = 0.7071;
    const double a0 = 1.0 + k / q + k * k;
    BiquadCoefficients highPass{1.0 / a0, -2.0 / a0, 1.0 / a0, 2.0 * (k * k - 1.0) / a0,
                                (1.0 - k / q + k * k) / a0};
    RunBiquad(phone, highPass);
    RunBiquad(phone, highPass);
    // The loudness lost by removing the lows: near 0 for a bright sound, large for one that lives
    // below 250 Hz.
    return MomentaryLoudness(samples) - MomentaryLoudness(phone);
}

float RiseTime(const Samples& samples) {
    size_t at = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) > std::fabs(samples[at])) at = i;
    return Seconds(at);
}

float SeamDip(const Samples& samples) {
    if (samples.size() < Frames(0.5f)) return 0.0f;
    // 4 ms windows: short enough to see an edge fade, long enough to average the noise.
    const size_t window = Frames(0.004f);
    std::vector<float> levels;
    for (size_t at = 0; at + window <= samples.size(); at += window)
        levels.push_back(std::sqrt(static_cast<float>(MeanSquare(samples, at, at + window))));
    // Sorted as a copy, since levels.front() must still be the first window in time. The median
    // keeps a few loud crackles from moving the reference.
    std::vector<float> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float median = sorted[sorted.size() / 2];
    // Measured back from the last sample, because the whole windows above can stop short of the
    // end.
    const float end =
        std::sqrt(static_cast<float>(MeanSquare(samples, samples.size() - window, samples.size())));
    const float seam = std::min(levels.front(), end);
    if (median <= 0.0f) return 0.0f;
    // A seam at half the median level gives about 6 dB; a louder seam gives 0. The floor keeps the
    // result finite when the seam is silent.
    return std::max(0.0f, 20.0f * std::log10(median / std::max(seam, 1e-9f)));
}

float SeamJump(const Samples& samples) {
    if (samples.size() < 2) return 0.0f;
    double sum = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        double d = samples[i] - samples[i - 1];
        sum += d * d;
    }
    double step = std::sqrt(sum / static_cast<double>(samples.size() - 1));
    // Compares the step across the wrap with the RMS step inside the loop, so about 1 means the
    // seam is no rougher than the rest. Samples 0, 0.1, 0.2, 0.3 step by 0.1 but wrap by 0.3,
    // giving 3.
    return step > 0 ? static_cast<float>(std::fabs(samples.front() - samples.back()) / step) : 0.0f;
}

}  // namespace qb::synth
