#include "content/sound/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "content/sound/filter.h"
#include "platform/core/math.h"

namespace qb::synth {

Samples Resonate(const Samples& excitation, std::span<const Mode> modes, float seconds) {
    Samples out(std::max(Frames(seconds), excitation.size()), 0.0f);
    for (const Mode& mode : modes) {
        if (mode.hz <= 0.0f || mode.hz >= kSampleRate * 0.48f || mode.gain == 0.0f) continue;
        // Two-pole resonator: poles at radius r (decay) and angle w (frequency). Scaling the
        // input by sin(w) makes an impulse ring at amplitude ~1 whatever the frequency.
        const float w = 2.0f * kPi * mode.hz / kSampleRate;
        const float r = std::exp(-6.9078f / (std::fmax(mode.decay, 1e-3f) * kSampleRate));
        const float a1 = 2.0f * r * std::cos(w);
        const float a2 = r * r;
        const float b0 = mode.gain * std::sin(w);
        float y1 = 0.0f, y2 = 0.0f;
        for (size_t i = 0; i < out.size(); ++i) {
            float x = i < excitation.size() ? excitation[i] : 0.0f;
            float y = b0 * x + a1 * y1 - a2 * y2;
            y2 = y1;
            y1 = y;
            out[i] += y;
        }
    }
    return out;
}

Samples Strike(float width, float noise, Random& random) {
    Samples out(std::max<size_t>(1, Frames(width)));
    for (size_t i = 0; i < out.size(); ++i) {
        float phase = static_cast<float>(i + 1) / static_cast<float>(out.size() + 1);
        float pulse = 0.5f - 0.5f * std::cos(2.0f * kPi * phase);
        out[i] = pulse + noise * random.Range(-1.0f, 1.0f) * pulse;
    }
    // Keep the pulse's energy about the same whatever its width, so width changes tone only.
    Scale(out, 1.0f / std::sqrt(static_cast<float>(out.size())));
    return out;
}

void Distort(Samples& samples, float drive) {
    float before = Peak(samples);
    if (before <= 0.0f || drive <= 0.0f) return;
    for (float& s : samples) s = std::tanh(drive * s / before);
    float after = Peak(samples);
    if (after > 0.0f) Scale(samples, before / after);
}

void Limit(Samples& samples, float ceilingDecibels, float releaseSeconds) {
    const float ceiling = std::pow(10.0f, ceilingDecibels / 20.0f);
    const long n = static_cast<long>(samples.size());
    const long ahead = static_cast<long>(Frames(0.0015f));
    // The gain each sample needs, then its minimum over +/- look-ahead, then a moving average
    // over the look-ahead: every averaged value is at most the need of the sample in the middle,
    // so the ceiling holds while the gain moves smoothly.
    std::vector<float> need(samples.size()), low(samples.size());
    for (long i = 0; i < n; ++i) {
        float a = std::fabs(samples[static_cast<size_t>(i)]);
        need[static_cast<size_t>(i)] = a > ceiling ? ceiling / a : 1.0f;
    }
    {  // sliding minimum over [i - ahead, i + ahead], with a queue of rising values
        std::deque<long> queue;
        for (long j = 0; j < n + ahead; ++j) {
            if (j < n) {
                while (!queue.empty() &&
                       need[static_cast<size_t>(queue.back())] >= need[static_cast<size_t>(j)])
                    queue.pop_back();
                queue.push_back(j);
            }
            const long i = j - ahead;
            if (i < 0) continue;
            while (queue.front() < i - ahead) queue.pop_front();
            low[static_cast<size_t>(i)] = need[static_cast<size_t>(queue.front())];
        }
    }
    const float release = std::exp(-1.0f / (std::fmax(releaseSeconds, 1e-3f) * kSampleRate));
    float gain = 1.0f;
    const long half = ahead / 2;
    double sum = 0;  // running sum of low over [i - half, i + half], clipped to the buffer
    for (long j = 0; j < std::min(n, half); ++j) sum += low[static_cast<size_t>(j)];
    for (long i = 0; i < n; ++i) {
        if (i + half < n) sum += low[static_cast<size_t>(i + half)];
        if (i - half - 1 >= 0) sum -= low[static_cast<size_t>(i - half - 1)];
        const long count = std::min(n - 1, i + half) - std::max(0L, i - half) + 1;
        float smooth = std::min(1.0f, static_cast<float>(sum / static_cast<double>(count)));
        gain = std::min(smooth, gain * release + (1.0f - release) * smooth);
        samples[static_cast<size_t>(i)] *= gain;
    }
    for (float& s : samples) s = std::clamp(s, -ceiling, ceiling);  // rounding only
}

void Comb(Samples& samples, float delay, float feedback, float damping, float tailSeconds) {
    size_t d = std::max<size_t>(1, Frames(delay));
    samples.resize(samples.size() + Frames(tailSeconds), 0.0f);
    float low = 0.0f;
    Samples out = samples;
    for (size_t i = d; i < out.size(); ++i) {
        low = out[i - d] * (1.0f - damping) + low * damping;
        out[i] += low * feedback;
    }
    samples = std::move(out);
}

void Reverb(Samples& samples, float decay, float damping, float wet) {
    // Short all-passes first diffuse the input so a sharp transient does not come back as a
    // distinct echo; six parallel damped combs at mutually prime delays build the tail; a last
    // all-pass smears it. Short tails get a smaller room (shorter delays), so a knock sounds
    // like a knock in a room and not like a knock and its echo.
    constexpr std::array<float, 6> kCombDelays{0.0253f, 0.0269f, 0.0290f,
                                               0.0307f, 0.0322f, 0.0338f};
    constexpr std::array<float, 3> kDiffuserDelays{0.0047f, 0.0036f, 0.0013f};
    const float roomScale = Clamp(decay / 1.2f, 0.3f, 1.0f);
    const size_t tail = Frames(decay);

    auto allPass = [](Samples& signal, float delay, float g) {
        const size_t d = std::max<size_t>(1, Frames(delay));
        Samples out(signal.size(), 0.0f);
        for (size_t i = 0; i < signal.size(); ++i) {
            float delayedIn = i >= d ? signal[i - d] : 0.0f;
            float delayedOut = i >= d ? out[i - d] : 0.0f;
            out[i] = -g * signal[i] + delayedIn + g * delayedOut;
        }
        signal = std::move(out);
    };

    Samples dry = samples;
    dry.resize(samples.size() + tail, 0.0f);
    Samples diffused = dry;
    for (float delay : kDiffuserDelays) allPass(diffused, delay * roomScale, 0.6f);

    Samples wetSignal(dry.size(), 0.0f);
    for (float delay : kCombDelays) {
        const float scaled = delay * roomScale;
        const size_t d = std::max<size_t>(1, Frames(scaled));
        const float feedback = std::pow(0.001f, scaled / std::fmax(decay, 0.01f));
        Samples line(dry.size(), 0.0f);
        float low = 0.0f;
        for (size_t i = 0; i < dry.size(); ++i) {
            float delayed = i >= d ? line[i - d] : 0.0f;
            low = delayed * (1.0f - damping) + low * damping;
            line[i] = diffused[i] + low * feedback;
            wetSignal[i] += delayed / static_cast<float>(kCombDelays.size());
        }
    }
    allPass(wetSignal, 0.0017f, 0.5f);
    // Keep the reverb out of the lowest octave, where it would only muddy the body.
    OnePoleFilter(wetSignal, FilterType::HighPass, 120.0f);
    for (size_t i = 0; i < dry.size(); ++i)
        dry[i] = dry[i] * (1.0f - wet * 0.5f) + wetSignal[i] * wet;
    samples = std::move(dry);
}

}  // namespace qb::synth
