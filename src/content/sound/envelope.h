// Amplitude envelopes: ADSR for held notes and tones, and the attack-plus-exponential-decay
// shape of anything struck. Envelopes are sample buffers, applied with Multiply.
#pragma once

#include "content/sound/signal.h"

namespace qb::synth {

// Times in seconds; sustain is a level 0..1 held until `seconds - release`.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.6f;
    float release = 0.1f;
};
Samples AdsrEnvelope(const Adsr& adsr, float seconds);

// Rises linearly over `attack`, then falls as e^(-t / decay) (decay is the time constant:
// down 8.7 dB per decay); the last tenth (at most 30 ms) tapers to zero.
Samples DecayEnvelope(float seconds, float attack, float decay);
// The same applied in place.
void ApplyDecay(Samples& samples, float attack, float decay);

}  // namespace qb::synth
