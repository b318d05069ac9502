// Fire and breakage sounds: the crackle of a burning object (a loop), the hiss of the fire
// extinguisher (a loop), the splintering of wood breaking and the crunch of pottery breaking.
// Loops keep an even level from end to end, so the library's short edge fades only soften the
// seam; their crackles are sparse enough to hide it.
#include <cmath>

#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/sound_recipe.h"

namespace qb {
namespace {

using namespace synth;

// --- Fire crackle: a low breathing roar of filtered noise under sparse bright snaps and the
// odd louder pop of a knot. ---------------------------------------------------------------------
Samples FireCrackle(Random& random) {
    const float seconds = 2.5f * Vary(random, 0.1f);
    Samples out = BrownNoise(seconds, random);
    Filter(out, FilterType::LowPass, 420.0f * Vary(random, 0.2f), 0.8f);
    // The roar breathes: a slow wobble of the level, whole cycles over the loop.
    const float cycles = static_cast<float>(random.Range(2, 4));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i) / seconds;
        out[i] *= 0.75f + 0.25f * std::sin(2.0f * 3.14159265f * cycles * t);
    }
    Scale(out, 0.5f);
    Samples hiss = PinkNoise(seconds, random);
    Filter(hiss, FilterType::BandPass, 2200.0f, 0.6f);
    MixInto(out, hiss, 0.08f);

    Samples snaps = Crackle(seconds, 28.0f * Vary(random, 0.2f), random);
    Filter(snaps, FilterType::BandPass, 3200.0f * Vary(random, 0.15f), 0.9f);
    MixInto(out, snaps, 2.2f);
    const int pops = random.Range(3, 6);
    for (int i = 0; i < pops; ++i) {
        Mode modes[] = {{random.Range(500.0f, 1100.0f), random.Range(0.02f, 0.05f), 1.0f},
                        {random.Range(1800.0f, 2600.0f), 0.02f, 0.4f}};
        Samples pop = Resonate(Strike(0.0003f, 0.6f, random), modes, 0.08f);
        MixInto(out, pop, random.Range(0.25f, 0.5f), random.Range(0.05f, seconds - 0.1f));
    }
    Resize(out, seconds);
    return out;
}

// --- Extinguisher hiss: pressurised gas through a nozzle, bright and steady with a slight
// flutter. --------------------------------------------------------------------------------------
Samples ExtinguisherHiss(Random& random) {
    const float seconds = 1.5f * Vary(random, 0.05f);
    Samples out = WhiteNoise(seconds, random);
    Filter(out, FilterType::HighPass, 1800.0f * Vary(random, 0.1f), 0.7f);
    Filter(out, FilterType::LowPass, 9000.0f, 0.7f);
    Samples body = PinkNoise(seconds, random);
    Filter(body, FilterType::BandPass, 900.0f * Vary(random, 0.1f), 0.8f);
    MixInto(out, body, 0.5f);
    const float flutter = random.Range(9.0f, 13.0f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.9f + 0.1f * std::sin(2.0f * 3.14159265f * flutter * Seconds(i));
    Resize(out, seconds);
    return out;
}

// --- Wood break: a hard knock, a burst of splintering crackle and a few boards clattering. ----
Samples WoodBreak(Random& random) {
    const float seconds = 0.7f * Vary(random, 0.08f);
    Mode knock[] = {{random.Range(140.0f, 190.0f), 0.12f, 1.0f},
                    {random.Range(320.0f, 420.0f), 0.08f, 0.6f},
                    {random.Range(700.0f, 900.0f), 0.05f, 0.3f}};
    Samples out = Resonate(Strike(0.0012f, 0.4f, random), knock, 0.3f);
    Samples splinter = Crackle(0.25f, 900.0f, random);
    Filter(splinter, FilterType::BandPass, 2600.0f * Vary(random, 0.2f), 0.7f);
    ApplyDecay(splinter, 0.002f, 0.07f);
    MixInto(out, splinter, 3.0f, 0.005f);
    Samples crunch = PinkNoise(0.2f, random);
    Filter(crunch, FilterType::BandPass, 1200.0f, 0.8f);
    ApplyDecay(crunch, 0.001f, 0.05f);
    MixInto(out, crunch, 0.6f);
    const int boards = random.Range(2, 5);
    for (int i = 0; i < boards; ++i) {
        float hz = random.Range(220.0f, 480.0f);
        Mode modes[] = {{hz, random.Range(0.05f, 0.1f), 1.0f}, {hz * 2.3f, 0.04f, 0.5f}};
        Samples board = Resonate(Strike(0.0008f, 0.3f, random), modes, 0.15f);
        MixInto(out, board, random.Range(0.2f, 0.45f), random.Range(0.12f, seconds - 0.2f));
    }
    Reverb(out, 0.25f, 0.5f, 0.1f);
    Resize(out, seconds);
    return out;
}

// --- Pottery break: a dull ceramic crack and a short rattle of heavy shards. -------------------
Samples PotteryBreak(Random& random) {
    const float seconds = 0.6f * Vary(random, 0.08f);
    Mode crack[] = {{random.Range(900.0f, 1300.0f), 0.05f, 1.0f},
                    {random.Range(2100.0f, 2800.0f), 0.04f, 0.5f}};
    Samples out = Resonate(Strike(0.0003f, 0.5f, random), crack, 0.12f);
    Samples crash = PinkNoise(0.2f, random);
    Filter(crash, FilterType::HighPass, 1200.0f, 0.7f);
    ApplyDecay(crash, 0.001f, 0.03f);
    MixInto(out, crash, 0.8f);
    const int shards = random.Range(10, 16);
    for (int i = 0; i < shards; ++i) {
        float u = random.Value();
        float hz = random.Range(1400.0f, 3600.0f);
        Mode modes[] = {{hz, random.Range(0.02f, 0.06f), 1.0f}};
        Samples shard = Resonate(Strike(0.0003f, 0.4f, random), modes, 0.08f);
        MixInto(out, shard, random.Range(0.15f, 0.4f) * (1.0f - 0.6f * u), 0.45f * u * u);
    }
    Reverb(out, 0.25f, 0.5f, 0.1f);
    Resize(out, seconds);
    return out;
}

constexpr NamedSoundRecipe kFireRecipes[] = {
    {"fire_crackle", FireCrackle},
    {"extinguisher_hiss", ExtinguisherHiss},
    {"wood_break", WoodBreak},
    {"pottery_break", PotteryBreak},
};

}  // namespace

std::span<const NamedSoundRecipe> FireSoundRecipes() {
    return kFireRecipes;
}

}  // namespace qb
