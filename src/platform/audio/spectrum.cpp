/*
 * Measures how strong each frequency is in the stretch of clip just before a play position.
 * ComputeSpectrum checks the request, gathers twice as many samples as there are bins, weights
 * them with the chosen window, runs a real FFT and scales the magnitudes by the sum of the
 * weights. It keeps no state between calls, and its working buffers are allocated anew each time.
 */
#include "platform/audio/spectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace qb {
namespace {

constexpr size_t kMinBins = 64;
constexpr size_t kMaxBins = 8192;

bool IsPowerOfTwo(size_t n) {
    // A power of two has a single bit set, which n - 1 clears: 64 & 63 is 0, but 96 & 95 is 64.
    return n != 0 && (n & (n - 1)) == 0;
}

double WindowAt(FFTWindow window, size_t i, size_t n) {
    // Runs from 0 at the first sample to 1 at the last. The caller's n is at least 128, so the
    // divisor is never 0.
    const double x = static_cast<double>(i) / static_cast<double>(n - 1);
    const double tau = 2.0 * 3.14159265358979323846;
    switch (window) {
        case FFTWindow::Rectangular:
            return 1.0;
        case FFTWindow::Triangle:
            return 1.0 - std::fabs(2.0 * x - 1.0);
        case FFTWindow::Hamming:
            return 0.54 - 0.46 * std::cos(tau * x);
        case FFTWindow::Hanning:
            return 0.5 - 0.5 * std::cos(tau * x);
        case FFTWindow::Blackman:
            return 0.42 - 0.5 * std::cos(tau * x) + 0.08 * std::cos(2.0 * tau * x);
        case FFTWindow::BlackmanHarris:
            return 0.35875 - 0.48829 * std::cos(tau * x) + 0.14128 * std::cos(2.0 * tau * x) -
                   0.01168 * std::cos(3.0 * tau * x);
    }
    return 1.0;
}

// The clip's sample at a fractional frame position, linearly interpolated.
float SampleAt(const AudioClip& clip, double frame, int channel, bool loop) {
    const double frames = static_cast<double>(clip.frameCount());
    if (loop) {
        frame = std::fmod(frame, frames);
        // fmod keeps the sign of its first argument, so in a clip of 100 frames -10 stays -10 and
        // is moved to 90 here.
        if (frame < 0) frame += frames;
    } else if (frame < 0 || frame >= frames) {
        return 0.0f;
    }
    const auto base = static_cast<int64_t>(std::floor(frame));
    const auto t = static_cast<float>(frame - static_cast<double>(base));
    int64_t next = base + 1;
    // Blends the loop's last sample into its first, so the seam adds no false jump to the
    // spectrum.
    if (loop && next >= clip.frameCount()) next = 0;
    return clip.Sample(base, channel) * (1.0f - t) + clip.Sample(next, channel) * t;
}

struct FftFree {
    void operator()(kiss_fftr_state* cfg) const { kiss_fftr_free(cfg); }
};

}  // namespace

bool ComputeSpectrum(const AudioClip& clip, const SpectrumRequest& request, std::span<float> out) {
    // Cleared before any check, so every early return leaves zeros and not old values.
    std::fill(out.begin(), out.end(), 0.0f);
    const size_t bins = out.size();
    if (!IsPowerOfTwo(bins) || bins < kMinBins || bins > kMaxBins) return false;
    if (!clip.IsValid() || request.channel < 0 || request.channel >= clip.channels()) return false;

    const size_t n = bins * 2;
    const double step = request.pitch > 0.0f ? static_cast<double>(request.pitch) : 1.0;
    const double end = request.time * clip.sampleRate();
    std::vector<float> input(n);
    double windowSum = 0;
    for (size_t i = 0; i < n; ++i) {
        const double w = WindowAt(request.window, i, n);
        windowSum += w;
        // Steps back from the play position at the play pitch. With 64 bins and pitch 2 the reads
        // run from 256 frames before it to 2 before it, so a tone passes twice as fast and shows
        // up at twice its frequency.
        const double frame = end - static_cast<double>(n - i) * step;
        input[i] = static_cast<float>(w * SampleAt(clip, frame, request.channel, request.loop));
    }

    std::unique_ptr<kiss_fftr_state, FftFree> cfg(
        kiss_fftr_alloc(static_cast<int>(n), 0, nullptr, nullptr));
    if (!cfg) return false;
    // A real FFT of n samples yields n / 2 + 1 values, and the buffer must hold them all. For 64
    // bins that is 65; the last, at half the sample rate, is not copied to out.
    std::vector<kiss_fft_cpx> spectrum(n / 2 + 1);
    kiss_fftr(cfg.get(), input.data(), spectrum.data());

    // |X[k]| of a sine of amplitude A is A * sum(w) / 2, so dividing by sum(w) reads A / 2.
    const double scale = windowSum > 0 ? 1.0 / windowSum : 0.0;
    // With 64 bins and a rectangular window the weights sum to 128; a full-scale sine centred on a
    // bin above 0 has magnitude 64 and is stored as 0.5.
    for (size_t k = 0; k < bins; ++k) {
        const double magnitude = std::hypot(spectrum[k].r, spectrum[k].i);
        out[k] = static_cast<float>(magnitude * scale);
    }
    return true;
}

}  // namespace qb
