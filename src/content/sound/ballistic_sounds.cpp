// The guns that throw things instead of firing powder: the crossbow's twang and the shell
// launcher's thump, and each one's reload. A twang is a taut string let go: a low plucked tone
// whose pitch falls as the string slackens, its bright upper partials dying first, over the
// thunk of the prod hitting its stops and the hiss of the bolt leaving. A thump is a hollow
// tube blowing a shell out: a deep falling tone, a short dull burst of low-passed noise through
// the tube's resonance, a metal clack and a brief tail. Reloads are sequences of small
// mechanical clicks: a crossbow's ratchet winding the string back, a launcher's break, shell
// slide and close.
#include <algorithm>

#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/oscillator.h"
#include "content/sound/sound_recipe.h"

namespace qb {
namespace {

using namespace synth;

// One small mechanical click: a hard strike ringing two metal modes.
Samples Click(float hz, float decay, Random& random) {
    Mode modes[] = {{hz * Vary(random, 0.06f), decay, 1.0f}, {hz * 2.63f, decay * 0.6f, 0.45f}};
    return Normalized(Resonate(Strike(0.0004f, 0.6f, random), modes, decay * 3.0f));
}

Samples CrossbowTwang(Random& random) {
    const float seconds = 0.75f;
    Samples out;
    // The string: a few partials of a falling fundamental, the upper ones shorter.
    const float fundamental = 105.0f * Vary(random, 0.08f);
    const float partials[][2] = {{1.0f, 1.0f}, {2.0f, 0.55f}, {3.0f, 0.35f}, {5.0f, 0.18f}};
    for (const auto& partial : partials) {
        const float hz = fundamental * partial[0];
        Samples tone = Sine(seconds, {hz * 1.12f, hz, 0.06f});
        ApplyDecay(tone, 0.001f, 0.16f / partial[0]);
        MixInto(out, tone, partial[1] * 0.5f);
    }
    Distort(out, 1.6f);
    // The prod slamming against its stops: a dull wooden knock.
    Mode knock[] = {{420.0f * Vary(random, 0.1f), 0.05f, 1.0f}, {980.0f, 0.03f, 0.4f}};
    MixInto(out, Normalized(Resonate(Strike(0.0015f, 0.4f, random), knock, 0.2f)), 0.7f);
    // The bolt leaving: a short hiss sweeping down.
    Samples hiss = WhiteNoise(0.12f, random);
    FilterSweep(hiss, FilterType::BandPass, 6000.0f * Vary(random, 0.15f), 2000.0f, 1.2f);
    ApplyDecay(hiss, 0.004f, 0.03f);
    MixInto(out, Normalized(hiss), 0.25f, 0.002f);
    Resize(out, seconds);
    return out;
}

Samples LauncherThump(Random& random) {
    const float seconds = 0.9f * Vary(random, 0.05f);
    Samples out;
    // A soft front edge of bright noise so the shot still reads on small speakers.
    Samples puff = WhiteNoise(0.03f, random);
    Filter(puff, FilterType::HighPass, 1800.0f * Vary(random, 0.1f));
    ApplyDecay(puff, 0.0002f, 0.006f);
    MixInto(out, Normalized(puff), 0.8f);

    Samples blow = BrownNoise(0.4f, random);
    Filter(blow, FilterType::BandPass, 260.0f * Vary(random, 0.12f), 1.6f);  // the tube
    ApplyDecay(blow, 0.002f, 0.05f);
    Distort(blow, 3.0f);
    MixInto(out, Normalized(blow), 0.9f, 0.001f);

    Samples drop = Sine(0.5f, {150.0f * Vary(random, 0.08f), 55.0f, 0.08f});
    ApplyDecay(drop, 0.002f, 0.07f);
    Distort(drop, 2.5f);
    MixInto(out, drop, 0.6f, 0.001f);

    MixInto(out, Click(1900.0f, 0.03f, random), 0.18f, 0.004f);
    Samples tail = PinkNoise(0.7f, random);
    Filter(tail, FilterType::LowPass, 900.0f);
    ApplyDecay(tail, 0.02f, 0.12f);
    MixInto(out, Normalized(tail), 0.12f, 0.02f);
    Distort(out, 1.2f);
    Resize(out, seconds);
    return out;
}

Samples CrossbowReload(Random& random) {
    const float seconds = 0.75f;
    Samples out;
    // The ratchet: clicks that come quicker as the crank gets going, then the latch.
    float at = 0.02f;
    const int clicks = random.Range(6, 9);
    for (int i = 0; i < clicks; ++i) {
        MixInto(out, Click(2600.0f, 0.012f, random), random.Range(0.35f, 0.5f), at);
        at += std::max(0.04f, 0.09f - 0.007f * static_cast<float>(i)) * Vary(random, 0.1f);
    }
    // The string creaking as it stretches.
    Samples creak = Crackle(at, 180.0f, random);
    Filter(creak, FilterType::BandPass, 900.0f * Vary(random, 0.1f), 2.0f);
    MixInto(out, Normalized(creak), 0.12f, 0.02f);
    MixInto(out, Click(1500.0f, 0.04f, random), 1.0f, at + 0.05f);
    Resize(out, seconds);
    return out;
}

Samples LauncherReload(Random& random) {
    const float seconds = 0.8f;
    Samples out;
    MixInto(out, Click(1300.0f, 0.05f, random), 1.0f, 0.01f);  // the breach opens
    // The shell sliding home: a band of noise rising, then a knock.
    Samples slide = WhiteNoise(0.18f, random);
    FilterSweep(slide, FilterType::BandPass, 1200.0f, 3000.0f * Vary(random, 0.1f), 1.5f);
    ApplyDecay(slide, 0.05f, 0.06f);
    MixInto(out, Normalized(slide), 0.3f, 0.18f);
    Mode knock[] = {{520.0f * Vary(random, 0.08f), 0.04f, 1.0f}};
    MixInto(out, Normalized(Resonate(Strike(0.001f, 0.3f, random), knock, 0.15f)), 0.5f, 0.34f);
    MixInto(out, Click(1700.0f, 0.06f, random), 1.0f, 0.5f);  // and closes
    Resize(out, seconds);
    return out;
}

constexpr NamedSoundRecipe kBallisticRecipes[] = {
    {"crossbow_twang", CrossbowTwang, SoundGroup::Effect, 3.0f},
    {"launcher_thump", LauncherThump, SoundGroup::Gun, -1.0f},
    {"crossbow_reload", CrossbowReload, SoundGroup::Effect, -4.0f},
    {"launcher_reload", LauncherReload, SoundGroup::Effect, -4.0f},
};

}  // namespace

std::span<const NamedSoundRecipe> BallisticSoundRecipes() {
    return kBallisticRecipes;
}

}  // namespace qb
