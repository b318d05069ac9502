// The special explosives' sounds: the flashbang's hard crack with the ringing it leaves in the
// ears, the nail grenade's bang full of rattling metal and its arming click, the long deep roar
// of the nuclear blast, the firework's rising whistle and its crackling burst, and the steady
// hiss of a smoke grenade pouring (a loop, seamless round its wrap).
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

constexpr float kTwoPi = 6.28318530f;

// A short bright crack: the first few milliseconds of any of these blasts.
Samples Crack(Random& random, float seconds, float highPassHz) {
    Samples crack = WhiteNoise(seconds, random);
    Filter(crack, FilterType::HighPass, highPassHz, 0.7f);
    ApplyDecay(crack, 0.0001f, seconds * 0.2f);
    return Normalized(crack);
}

// The low rumble that rolls on after a blast, for `seconds`.
Samples Rumble(Random& random, float seconds, float decay) {
    Samples rumble = BrownNoise(seconds, random);
    Filter(rumble, FilterType::BandPass, 240.0f * Vary(random, 0.2f), 0.7f);
    ApplyDecay(rumble, 0.08f, decay * Vary(random, 0.15f));
    Distort(rumble, 2.0f);
    return Normalized(rumble);
}

// A boom: low noise swept down, with a thump of falling pitch under it.
Samples Boom(Random& random, float seconds, float fromHz, float toHz, float decay) {
    Samples boom = BrownNoise(seconds, random);
    FilterSweep(boom, FilterType::LowPass, fromHz * Vary(random, 0.15f), toHz, 0.8f);
    Filter(boom, FilterType::HighPass, 40.0f);
    ApplyDecay(boom, 0.004f, decay * Vary(random, 0.15f));
    Distort(boom, 3.0f);
    Samples thump = Sine(std::min(seconds, 0.9f), {180.0f, 45.0f * Vary(random, 0.1f), 0.25f});
    ApplyDecay(thump, 0.004f, 0.22f);
    MixInto(boom, thump, 0.6f);
    return Normalized(boom);
}

// --- Flashbang: a very sharp, very loud crack and the high ringing it leaves behind. --------
Samples FlashbangBang(Random& random) {
    const float seconds = 2.6f * Vary(random, 0.05f);
    Samples out;
    MixInto(out, Crack(random, 0.06f, 1500.0f), 1.0f);
    MixInto(out, Boom(random, 1.2f, 2600.0f, 300.0f, 0.12f), 0.5f, 0.002f);
    // The ringing: a pure tone near 4 kHz with a slow beat, fading over two seconds.
    const float hz = 3800.0f * Vary(random, 0.06f);
    Samples ring = Sine(seconds, PitchSweep::Constant(hz));
    MixInto(ring, Sine(seconds, PitchSweep::Constant(hz * 1.004f)), 0.6f);
    ApplyDecay(ring, 0.08f, 0.9f * Vary(random, 0.1f));
    MixInto(out, ring, 0.12f, 0.05f);
    Reverb(out, 0.6f, 0.5f, 0.12f);
    Resize(out, seconds);
    FadeOut(out, 0.3f);
    return out;
}

// --- Nail grenade: a tight bang and a spray of metal pings and rattles. ----------------------
Samples NailBlast(Random& random) {
    const float seconds = 2.3f * Vary(random, 0.05f);
    Samples out;
    MixInto(out, Crack(random, 0.04f, 1200.0f), 1.0f);
    MixInto(out, Boom(random, 1.6f, 2200.0f, 250.0f, 0.25f), 0.6f, 0.002f);
    const int pings = random.Range(18, 30);
    for (int i = 0; i < pings; ++i) {
        const float u = random.Value();
        Mode modes[] = {{random.Range(2500.0f, 5200.0f), random.Range(0.03f, 0.08f), 1.0f},
                        {random.Range(6000.0f, 8000.0f), 0.02f, 0.3f}};
        Samples ping = Resonate(Strike(0.0002f, 0.5f, random), modes, 0.12f);
        MixInto(out, Normalized(ping), random.Range(0.05f, 0.14f) * (1 - 0.5f * u),
                0.03f + 0.9f * u * u);
    }
    MixInto(out, Rumble(random, seconds, 0.8f), 0.3f, 0.02f);
    Reverb(out, 1.4f, 0.55f, 0.15f);
    Resize(out, seconds);
    FadeOut(out, 0.35f);
    return out;
}

// --- Nuclear blast: a sharp front, then a roar that swells and rolls on long after. ----------
Samples NuclearBlast(Random& random) {
    const float seconds = 3.1f * Vary(random, 0.02f);
    Samples out;
    MixInto(out, Crack(random, 0.08f, 700.0f), 0.8f);
    MixInto(out, Boom(random, seconds, 1800.0f, 90.0f, 1.1f), 0.9f, 0.003f);
    Samples roar = BrownNoise(seconds, random);
    Filter(roar, FilterType::BandPass, 120.0f * Vary(random, 0.2f), 0.6f);
    // The roar swells over the first half second, then rolls in slow waves.
    const float waves = random.Range(2.0f, 3.5f);
    for (size_t i = 0; i < roar.size(); ++i) {
        const float t = Seconds(i);
        const float swell = std::min(1.0f, t / 0.5f) * std::exp(-t / 1.6f);
        roar[i] *= swell * (0.75f + 0.25f * std::sin(kTwoPi * waves * t / seconds));
    }
    Distort(roar, 2.5f);
    MixInto(out, Normalized(roar), 0.7f);
    Reverb(out, 2.0f, 0.7f, 0.2f);
    Resize(out, seconds);
    FadeOut(out, 0.6f);
    return out;
}

// --- Firework: a bright pop, then the crackle of the stars falling apart. --------------------
Samples FireworkBurst(Random& random) {
    const float seconds = 2.4f * Vary(random, 0.05f);
    Samples out;
    MixInto(out, Crack(random, 0.05f, 900.0f), 0.9f);
    MixInto(out, Boom(random, 1.0f, 1600.0f, 200.0f, 0.2f), 0.5f, 0.002f);
    Samples crackle = Crackle(1.6f, 60.0f * Vary(random, 0.2f), random);
    Filter(crackle, FilterType::BandPass, 3000.0f * Vary(random, 0.15f), 0.8f);
    ApplyDecay(crackle, 0.15f, 0.6f);
    MixInto(out, Normalized(crackle), 0.35f, 0.35f);
    MixInto(out, Rumble(random, seconds, 0.7f), 0.25f, 0.02f);
    Reverb(out, 1.8f, 0.6f, 0.2f);
    Resize(out, seconds);
    FadeOut(out, 0.4f);
    return out;
}

// --- Firework whistle: a thin tone that climbs as the rocket does, over a breath of hiss. ----
Samples FireworkWhistle(Random& random) {
    const float seconds = 1.9f * Vary(random, 0.05f);
    const float from = 1400.0f * Vary(random, 0.1f), to = 3200.0f * Vary(random, 0.1f);
    Samples out = Sine(seconds, {from, to, seconds});
    const float wobble = random.Range(6.0f, 9.0f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.85f + 0.15f * std::sin(kTwoPi * wobble * Seconds(i));
    Samples hiss = WhiteNoise(seconds, random);
    Filter(hiss, FilterType::BandPass, 5000.0f, 0.7f);
    MixInto(out, Normalized(hiss), 0.15f);
    FadeIn(out, 0.05f);
    FadeOut(out, 0.25f);
    return out;
}

// --- Arming click: the pin pulled and the lever springing free. ------------------------------
Samples GrenadeArm(Random& random) {
    const float seconds = 0.25f * Vary(random, 0.1f);
    Samples out;
    Mode pin[] = {{random.Range(2800.0f, 3600.0f), 0.03f, 1.0f}, {6200.0f, 0.015f, 0.4f}};
    MixInto(out, Normalized(Resonate(Strike(0.0003f, 0.6f, random), pin, 0.06f)), 0.7f);
    Mode lever[] = {{random.Range(1500.0f, 2100.0f), 0.05f, 1.0f}, {4300.0f, 0.02f, 0.5f}};
    MixInto(out, Normalized(Resonate(Strike(0.0004f, 0.5f, random), lever, 0.1f)), 1.0f,
            0.08f * Vary(random, 0.2f));
    Resize(out, seconds);
    FadeOut(out, 0.04f);
    return out;
}

// --- Smoke hiss: gas forced through small vents, softer and darker than the extinguisher. ---
Samples SmokeHiss(Random& random) {
    constexpr float kOverlap = 0.3f;
    const float seconds = 1.5f * Vary(random, 0.05f);
    Samples out = PinkNoise(seconds + kOverlap, random);
    Filter(out, FilterType::BandPass, 1400.0f * Vary(random, 0.1f), 0.6f);
    Samples air = WhiteNoise(seconds + kOverlap, random);
    Filter(air, FilterType::HighPass, 3000.0f, 0.7f);
    MixInto(out, Normalized(air), 0.2f);
    MakeSeamless(out, kOverlap);
    const float cycles = std::round(random.Range(3.0f, 5.0f) * seconds);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.88f + 0.12f * std::sin(kTwoPi * cycles * Seconds(i) / seconds);
    return out;
}

constexpr NamedSoundRecipe kRecipes[] = {
    {"explosion_flashbang", FlashbangBang, SoundGroup::Explosion},
    {"explosion_nails", NailBlast, SoundGroup::Explosion, -0.5f},
    {"explosion_nuclear", NuclearBlast, SoundGroup::Explosion, 1.0f},
    {"explosion_firework", FireworkBurst, SoundGroup::Explosion, -1.0f},
    {"firework_whistle", FireworkWhistle, SoundGroup::Effect},
    {"grenade_arm", GrenadeArm, SoundGroup::Effect},
    {"smoke_hiss", SmokeHiss, SoundGroup::Loop},
};

}  // namespace

std::span<const NamedSoundRecipe> SpecialExplosiveSoundRecipes() {
    return kRecipes;
}

}  // namespace qb
