// Noise sources: white (flat), pink (-3 dB per octave, the "natural" hiss of air and paper),
// brown (-6 dB per octave, rumble) and crackle (sparse random clicks, for grit and debris).
// All draw from the caller's seeded Random, so the same seed gives the same noise.
#pragma once

#include "content/sound/signal.h"
#include "platform/core/random.h"

namespace qb::synth {

Samples WhiteNoise(float seconds, Random& random);
Samples PinkNoise(float seconds, Random& random);
Samples BrownNoise(float seconds, Random& random);
// About `clicksPerSecond` single-sample clicks of random sign and size.
Samples Crackle(float seconds, float clicksPerSecond, Random& random);

}  // namespace qb::synth
