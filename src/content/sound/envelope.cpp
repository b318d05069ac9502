#include "content/sound/envelope.h"

#include <algorithm>
#include <cmath>

namespace qb::synth {

Samples AdsrEnvelope(const Adsr& adsr, float seconds) {
    Samples out(Frames(seconds));
    const float releaseStart = std::max(0.0f, seconds - adsr.release);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        float level;
        if (t < adsr.attack) {
            level = t / adsr.attack;
        } else {
            // Decay approaches the sustain level exponentially, reaching it within ~3 time
            // constants of `decay`.
            float d = (t - adsr.attack) / std::fmax(adsr.decay / 3.0f, 1e-4f);
            level = adsr.sustain + (1.0f - adsr.sustain) * std::exp(-d);
        }
        if (t >= releaseStart) {
            float r = (t - releaseStart) / std::fmax(adsr.release, 1e-4f);
            level *= std::fmax(0.0f, 1.0f - r) * std::exp(-3.0f * r);
        }
        out[i] = level;
    }
    return out;
}

Samples DecayEnvelope(float seconds, float attack, float decay) {
    Samples out(Frames(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        if (t < attack) {
            out[i] = t / attack;
        } else {
            out[i] = std::exp(-(t - attack) / std::fmax(decay, 1e-4f));
        }
    }
    // Whatever is left at the end is tapered to zero, so a layer cut short never clicks.
    FadeOut(out, std::min(0.03f, seconds * 0.1f));
    return out;
}

void ApplyDecay(Samples& samples, float attack, float decay) {
    Multiply(samples, DecayEnvelope(Seconds(samples.size()), attack, decay));
}

}  // namespace qb::synth
