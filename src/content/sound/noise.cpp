#include "content/sound/noise.h"

namespace qb::synth {

Samples WhiteNoise(float seconds, Random& random) {
    Samples out(Frames(seconds));
    for (float& s : out) s = random.Range(-1.0f, 1.0f);
    return out;
}

Samples PinkNoise(float seconds, Random& random) {
    // Paul Kellet's economy filter: three one-pole stages summed give a close pink slope.
    Samples out(Frames(seconds));
    float b0 = 0, b1 = 0, b2 = 0;
    for (float& s : out) {
        float white = random.Range(-1.0f, 1.0f);
        b0 = 0.99765f * b0 + white * 0.0990460f;
        b1 = 0.96300f * b1 + white * 0.2965164f;
        b2 = 0.57000f * b2 + white * 1.0526913f;
        s = (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
    }
    return out;
}

Samples BrownNoise(float seconds, Random& random) {
    // Leaky integration of white noise; the leak keeps it from wandering off zero.
    Samples out(Frames(seconds));
    float level = 0;
    for (float& s : out) {
        level = level * 0.995f + random.Range(-1.0f, 1.0f) * 0.1f;
        s = level * 1.5f;
    }
    return out;
}

Samples Crackle(float seconds, float clicksPerSecond, Random& random) {
    Samples out(Frames(seconds), 0.0f);
    const float chance = clicksPerSecond / kSampleRate;
    for (float& s : out) {
        if (random.Value() < chance) s = random.Range(-1.0f, 1.0f);
    }
    return out;
}

}  // namespace qb::synth
