// Fire and breakage sounds: the crackle of a burning object (a loop), the hiss of the fire
// extinguisher (a loop, with its own start and stop), the splintering of wood breaking, the
// crunch of pottery breaking and the wet rip of a fruit limb tearing off.
// Loops are seamless: their noise beds are crossfaded round the wrap (MakeSeamless), their slow
// wobbles run whole cycles over the loop, and events (pops) are placed round the loop so one
// near the end carries on at the start. A loop has no fade at either end.
#include <algorithm>
#include <cmath>

#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/oscillator.h"
#include "content/sound/sound_recipe.h"

namespace qb {
namespace {

using namespace synth;

constexpr float kLoopOverlap = 0.3f;  // seconds crossfaded round a loop's wrap

// --- Fire crackle: a roar of filtered noise in the low mids, breathing slowly, under sparse
// bright snaps and the odd louder pop of a knot. ------------------------------------------------
Samples FireCrackle(Random& random) {
    const float seconds = 2.5f * Vary(random, 0.1f);
    Samples out = BrownNoise(seconds + kLoopOverlap, random);
    MixInto(out, PinkNoise(seconds + kLoopOverlap, random), 0.08f);
    Filter(out, FilterType::HighPass, 180.0f, 0.7f);
    Filter(out, FilterType::LowPass, 1100.0f * Vary(random, 0.2f), 0.8f);
    Scale(out, 1.0f / std::max(1e-4f, Peak(out)));
    Distort(out, 1.8f);  // harmonics of the roar, heard where its fundamental is not
    MakeSeamless(out, kLoopOverlap);
    // The roar breathes: a slow wobble of the level, whole cycles over the loop.
    const float cycles = static_cast<float>(random.Range(2, 4));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i) / seconds;
        out[i] *= 0.8f + 0.2f * std::sin(2.0f * 3.14159265f * cycles * t);
    }
    Scale(out, 0.5f);
    Samples hiss = PinkNoise(seconds + kLoopOverlap, random);
    Filter(hiss, FilterType::BandPass, 2200.0f, 0.6f);
    MakeSeamless(hiss, kLoopOverlap);
    MixInto(out, hiss, 0.08f);

    Samples snaps = Crackle(seconds, 28.0f * Vary(random, 0.2f), random);
    snaps.resize(out.size(), 0.0f);
    FilterLoop(snaps, FilterType::BandPass, 3200.0f * Vary(random, 0.15f), 0.9f);
    MixInto(out, snaps, 2.2f);
    const int pops = random.Range(3, 6);
    for (int i = 0; i < pops; ++i) {
        Mode modes[] = {{random.Range(500.0f, 1100.0f), random.Range(0.02f, 0.05f), 1.0f},
                        {random.Range(1800.0f, 2600.0f), 0.02f, 0.4f}};
        Samples pop = Resonate(Strike(0.0003f, 0.6f, random), modes, 0.08f);
        MixIntoLoop(out, pop, random.Range(0.25f, 0.5f), random.Range(0.0f, seconds));
    }
    return out;
}

// --- Extinguisher hiss: pressurised gas through a nozzle, bright and steady with a slight
// flutter. --------------------------------------------------------------------------------------
Samples HissBed(float seconds, Random& random) {
    Samples out = WhiteNoise(seconds, random);
    Filter(out, FilterType::HighPass, 1800.0f * Vary(random, 0.1f), 0.7f);
    Filter(out, FilterType::LowPass, 9000.0f, 0.7f);
    Samples body = PinkNoise(seconds, random);
    Filter(body, FilterType::BandPass, 900.0f * Vary(random, 0.1f), 0.8f);
    MixInto(out, body, 0.5f);
    return out;
}

Samples ExtinguisherHiss(Random& random) {
    const float seconds = 1.5f * Vary(random, 0.05f);
    Samples out = HissBed(seconds + kLoopOverlap, random);
    MakeSeamless(out, kLoopOverlap);
    // Whole flutter cycles over the loop, so the wobble runs on through the seam.
    const float cycles = std::round(random.Range(9.0f, 13.0f) * seconds);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.9f + 0.1f * std::sin(2.0f * 3.14159265f * cycles * Seconds(i) / seconds);
    return out;
}

// The valve opening: a click, then a burst of gas a little louder than the steady hiss that
// settles into it (the loop plays on under it).
Samples ExtinguisherStart(Random& random) {
    Samples out = HissBed(0.35f, random);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        out[i] *= std::min(1.0f, t / 0.03f) * (0.4f + 0.6f * std::exp(-t / 0.08f));
    }
    ApplyDecay(out, 0.0f, 0.12f);
    Mode valve[] = {{random.Range(1700.0f, 2100.0f), 0.03f, 1.0f}, {4300.0f, 0.015f, 0.4f}};
    MixInto(out, Resonate(Strike(0.0004f, 0.4f, random), valve, 0.06f), 0.25f);
    return out;
}

// The valve closing: the hiss falls away, its band sliding down as the pressure drops, and
// the valve clicks shut.
Samples ExtinguisherStop(Random& random) {
    const float seconds = 0.3f;
    Samples out = WhiteNoise(seconds, random);
    FilterSweep(out, FilterType::BandPass, 5000.0f * Vary(random, 0.1f), 900.0f, 1.0f);
    ApplyDecay(out, 0.003f, 0.06f);
    Scale(out, 1.0f / std::max(1e-4f, Peak(out)));
    Mode valve[] = {{random.Range(1500.0f, 1900.0f), 0.03f, 1.0f}, {3900.0f, 0.015f, 0.4f}};
    MixInto(out, Resonate(Strike(0.0004f, 0.4f, random), valve, 0.06f), 0.3f, 0.1f);
    Resize(out, seconds);
    return out;
}

// --- Wood break: a hard knock, a burst of splintering crackle and a few boards clattering. ----
Samples WoodBreak(Random& random) {
    const float seconds = 0.7f * Vary(random, 0.08f);
    Mode knock[] = {{random.Range(260.0f, 340.0f), 0.1f, 1.0f},
                    {random.Range(480.0f, 620.0f), 0.08f, 0.7f},
                    {random.Range(900.0f, 1200.0f), 0.05f, 0.4f}};
    Samples strike = Strike(0.0012f, 0.4f, random);
    OnePoleFilter(strike, FilterType::HighPass, 150.0f);
    Samples out = Resonate(strike, knock, 0.3f);
    Distort(out, 1.6f);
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

// --- Fruit tear: a limb of fruit flesh ripping off. Fibres snap in a quick run of wet
// clicks under a tearing band of noise that rises as the skin parts, then the juicy splat of
// the flesh coming free and a few drips. -----------------------------------------------------
Samples FruitTear(Random& random) {
    const float seconds = 0.45f * Vary(random, 0.08f);
    const float rip = random.Range(0.08f, 0.13f);
    Samples tear = PinkNoise(rip, random);
    MixInto(tear, WhiteNoise(rip, random), 0.4f);
    FilterSweep(tear, FilterType::BandPass, 700.0f * Vary(random, 0.15f), 2600.0f, 2.5f);
    for (size_t i = 0; i < tear.size(); ++i) {
        const float x = Seconds(i) / rip;
        tear[i] *= x * (1.0f - 0.6f * x);  // swells as the skin gives, then lets go
    }
    Samples out;
    Scale(tear, 1.0f / std::max(1e-4f, Peak(tear)));
    MixInto(out, tear, 0.7f);

    Samples fibres = Crackle(rip, 700.0f, random);
    Filter(fibres, FilterType::BandPass, 1800.0f * Vary(random, 0.2f), 1.2f);
    Scale(fibres, 1.0f / std::max(1e-4f, Peak(fibres)));
    MixInto(out, fibres, 0.5f);

    Samples splat = WhiteNoise(0.2f, random);
    FilterSweep(splat, FilterType::BandPass, 1600.0f * Vary(random, 0.15f), 500.0f, 3.0f);
    ApplyDecay(splat, 0.002f, 0.04f);
    Scale(splat, 1.0f / std::max(1e-4f, Peak(splat)));
    MixInto(out, splat, 1.0f, rip);
    float hz = 280.0f * Vary(random, 0.1f);
    Samples thump = Sine(0.15f, {hz, hz * 0.45f, 0.03f});
    ApplyDecay(thump, 0.002f, 0.03f);
    Distort(thump, 2.0f);
    MixInto(out, thump, 0.5f, rip);

    const int drips = random.Range(2, 5);
    for (int i = 0; i < drips; ++i) {
        float from = random.Range(600.0f, 1000.0f), length = random.Range(0.01f, 0.02f);
        Samples drip = Sine(length * 1.5f, {from, from * random.Range(1.7f, 2.5f), length});
        ApplyDecay(drip, 0.001f, length * 0.5f);
        MixInto(out, drip, random.Range(0.1f, 0.25f), rip + random.Range(0.03f, 0.25f));
    }
    Reverb(out, 0.2f, 0.6f, 0.06f);
    Resize(out, seconds);
    return out;
}

constexpr NamedSoundRecipe kFireRecipes[] = {
    {"fire_crackle", FireCrackle, SoundGroup::Loop},
    {"extinguisher_hiss", ExtinguisherHiss, SoundGroup::Loop},
    {"wood_break", WoodBreak, SoundGroup::HardImpact},
    {"pottery_break", PotteryBreak, SoundGroup::HardImpact},
    {"fruit_tear", FruitTear, SoundGroup::HardImpact, -1.0f},
    {"extinguisher_start", ExtinguisherStart, SoundGroup::Effect, -5.0f},
    {"extinguisher_stop", ExtinguisherStop, SoundGroup::Effect, -6.0f},
};

}  // namespace

std::span<const NamedSoundRecipe> FireSoundRecipes() {
    return kFireRecipes;
}

}  // namespace qb
