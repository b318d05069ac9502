// Impact sounds of the game's materials, each soft and hard. Solid materials are modal: a
// strike excites a few body modes whose frequency ratios and decays give the material away
// (wood: a hollow tonal knock; metal: inharmonic and ringing; glass: high and pure; plastic:
// mid and short; stone: a dry, gritty crunch with hardly any tone). Flesh is juicy: a falling
// thump, a wet splat and small bubbly chirps; cloth is a puff of air with no tone at all. A
// hard hit has a sharper strike, a brighter click and more upper modes than a soft one.
//
// Bodies sit between 250 Hz and 2 kHz, where a phone speaker still plays them: the strike is
// high-passed before it reaches the modes (no DC ringing the lowest ones), low thumps are few
// and short, and gentle saturation adds the harmonics that let the ear infer the weight.
#include <vector>

#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/oscillator.h"
#include "content/sound/sound_recipe.h"

namespace qb {
namespace {

using namespace synth;

// A mode as a ratio of the body's fundamental.
struct ModeShape {
    float ratio;
    float decay;
    float gain;
};

struct ModalImpact {
    float fundamentalHz = 200.0f;
    std::vector<ModeShape> modes;
    float seconds = 0.3f;
    float decayScale = 1.0f;     // stretches every mode's decay
    float strikeWidth = 0.001f;  // seconds
    float strikeNoise = 0.2f;
    float clickGain = 0.0f;  // bright noise transient of the contact itself
    float clickHz = 3000.0f;
    float clickDecay = 0.003f;
    float thumpGain = 0.0f;  // low sine thump of the blow
    float thumpHz = 90.0f;
    float thumpDecay = 0.04f;
    float lowPassHz = 0.0f;  // 0: none
    float room = 0.0f;       // reverb mix
    float fadeOut = 0.0f;    // seconds of closing fade, for bodies still ringing at the end
    float drive = 0.0f;      // saturation (0: none), harmonics that imply a heavier body
};

Samples Render(const ModalImpact& impact, Random& random) {
    std::vector<Mode> modes;
    for (const ModeShape& shape : impact.modes) {
        // Each strike lands a little differently: modes shift and weigh a little each time.
        modes.push_back({impact.fundamentalHz * shape.ratio * Vary(random, 0.015f),
                         shape.decay * impact.decayScale * Vary(random, 0.15f),
                         shape.gain * Vary(random, 0.25f)});
    }
    Samples strike = Strike(impact.strikeWidth, impact.strikeNoise, random);
    OnePoleFilter(strike, FilterType::HighPass, 150.0f);
    Samples out = Resonate(strike, modes, impact.seconds);
    Scale(out, 1.0f / std::max(1e-4f, Peak(out)));

    if (impact.clickGain > 0.0f) {
        Samples click = WhiteNoise(impact.clickDecay * 8.0f, random);
        Filter(click, FilterType::BandPass, impact.clickHz * Vary(random, 0.15f), 1.2f);
        ApplyDecay(click, 0.0003f, impact.clickDecay);
        Scale(click, 1.0f / std::max(0.01f, Peak(click)));
        MixInto(out, click, impact.clickGain);
    }
    if (impact.thumpGain > 0.0f) {
        float hz = impact.thumpHz * Vary(random, 0.1f);
        Samples thump = Sine(impact.thumpDecay * 8.0f, {hz * 1.6f, hz, impact.thumpDecay * 0.5f});
        ApplyDecay(thump, 0.001f, impact.thumpDecay);
        MixInto(out, thump, impact.thumpGain);
    }
    if (impact.lowPassHz > 0.0f) Filter(out, FilterType::LowPass, impact.lowPassHz);
    if (impact.drive > 0.0f) Distort(out, impact.drive);
    if (impact.room > 0.0f) Reverb(out, 0.25f, 0.5f, impact.room);
    Resize(out, impact.seconds);
    if (impact.fadeOut > 0.0f) FadeOut(out, impact.fadeOut);
    return out;
}

// --- Wood: a hollow knock. A crate or plank rings a low-mid body mode and a few plate modes,
// all gone within a tenth of a second, over a dry click. --------------------------------------
ModalImpact Wood(Random& random, bool hard) {
    ModalImpact w;
    w.fundamentalHz = (hard ? 430.0f : 380.0f) * Vary(random, 0.08f);
    w.modes = {{0.62f, 0.08f, 0.45f},
               {1.0f, 0.12f, 1.0f},
               {1.59f, 0.09f, 0.7f},
               {2.71f, 0.06f, 0.5f},
               {4.33f, 0.04f, hard ? 0.35f : 0.1f},
               {6.2f, 0.03f, hard ? 0.25f : 0.0f}};
    w.seconds = (hard ? 0.3f : 0.22f) * Vary(random, 0.1f);
    w.strikeWidth = hard ? 0.0006f : 0.0022f;
    w.strikeNoise = 0.3f;
    w.clickGain = hard ? 0.35f : 0.08f;
    w.clickHz = 2600.0f;
    w.thumpGain = hard ? 0.25f : 0.2f;
    w.thumpHz = 150.0f;
    w.thumpDecay = 0.025f;
    w.lowPassHz = hard ? 0.0f : 2600.0f;
    w.room = 0.10f;
    w.drive = 1.6f;
    return w;
}

// --- Metal: a clang. Inharmonic partials of a struck bar or plate, the lowest ones in slightly
// detuned pairs so they beat, ringing on until the sound closes. --------------------------------
ModalImpact Metal(Random& random, bool hard) {
    ModalImpact m;
    m.fundamentalHz = (hard ? 360.0f : 520.0f) * Vary(random, 0.12f);
    m.modes = {{1.0f, 1.1f, 1.0f},
               {1.006f, 1.0f, 0.7f},
               {2.41f, 0.8f, 0.8f},
               {2.425f, 0.7f, 0.5f},
               {3.87f, 0.55f, 0.6f},
               {5.51f, 0.4f, 0.45f},
               {7.23f, 0.3f, hard ? 0.4f : 0.12f},
               {9.8f, 0.2f, hard ? 0.3f : 0.05f},
               {13.1f, 0.12f, hard ? 0.22f : 0.0f}};
    m.seconds = (hard ? 0.6f : 0.45f);
    m.decayScale = (hard ? 1.0f : 0.65f) * Vary(random, 0.1f);
    m.strikeWidth = hard ? 0.0003f : 0.0012f;
    m.strikeNoise = 0.4f;
    m.clickGain = hard ? 0.5f : 0.12f;
    m.clickHz = 4500.0f;
    m.clickDecay = 0.004f;
    m.thumpGain = hard ? 0.2f : 0.0f;
    m.thumpHz = 120.0f;
    m.room = 0.14f;
    m.fadeOut = 0.2f;  // the ring is longer than an impact may be: close it gently
    return m;
}

// --- Glass: a bright clink; few, high, pure modes and a glassy tick. -------------------------
ModalImpact Glass(Random& random, bool hard) {
    ModalImpact g;
    g.fundamentalHz = (hard ? 1900.0f : 2300.0f) * Vary(random, 0.1f);
    g.modes = {{1.0f, 0.38f, 1.0f},
               {2.32f, 0.22f, 0.45f},
               {2.61f, 0.2f, 0.35f},
               {4.95f, 0.12f, hard ? 0.3f : 0.1f},
               {7.6f, 0.08f, hard ? 0.2f : 0.0f}};
    g.seconds = (hard ? 0.42f : 0.3f);
    g.decayScale = (hard ? 1.0f : 0.7f) * Vary(random, 0.12f);
    g.strikeWidth = hard ? 0.00015f : 0.0006f;
    g.strikeNoise = 0.2f;
    g.clickGain = hard ? 0.4f : 0.15f;
    g.clickHz = 6500.0f;
    g.clickDecay = 0.0015f;
    g.room = 0.12f;
    return g;
}

// --- Plastic: a short hollow "tock", mid-pitched and quickly damped. --------------------------
ModalImpact Plastic(Random& random, bool hard) {
    ModalImpact p;
    p.fundamentalHz = (hard ? 700.0f : 820.0f) * Vary(random, 0.1f);
    p.modes = {{0.6f, 0.05f, 0.7f},
               {1.0f, 0.07f, 1.0f},
               {1.93f, 0.045f, 0.6f},
               {3.1f, 0.03f, 0.4f},
               {4.6f, 0.02f, hard ? 0.3f : 0.05f}};
    p.seconds = (hard ? 0.2f : 0.15f) * Vary(random, 0.1f);
    p.strikeWidth = hard ? 0.0005f : 0.0018f;
    p.strikeNoise = 0.25f;
    p.clickGain = hard ? 0.4f : 0.12f;
    p.clickHz = 4000.0f;
    p.thumpGain = hard ? 0.08f : 0.05f;
    p.thumpHz = 220.0f;
    p.thumpDecay = 0.02f;
    p.room = 0.06f;
    return p;
}

// --- Stone and concrete: a dry crunch of grains over dense, short, barely tonal modes, with a
// spray of grit on hard hits. Noise carries it, where wood is carried by its tone. -------------
Samples Stone(Random& random, bool hard) {
    ModalImpact s;
    s.fundamentalHz = (hard ? 340.0f : 400.0f) * Vary(random, 0.1f);
    s.modes = {{1.0f, 0.05f, 1.0f},  {1.37f, 0.045f, 0.9f}, {1.93f, 0.04f, 0.8f},
               {2.87f, 0.03f, 0.7f}, {4.4f, 0.025f, 0.5f},  {6.7f, 0.02f, hard ? 0.4f : 0.1f}};
    s.seconds = hard ? 0.3f : 0.22f;
    s.strikeWidth = hard ? 0.0005f : 0.0016f;
    s.strikeNoise = 1.0f;
    s.thumpGain = hard ? 0.25f : 0.2f;
    s.thumpHz = 140.0f;
    s.thumpDecay = 0.02f;
    s.lowPassHz = hard ? 0.0f : 2400.0f;
    s.room = 0.08f;
    s.drive = 2.0f;
    Samples out = Render(s, random);
    Scale(out, 0.6f);

    // The crunch of grains and chips: band-passed noise with a fast fall, and on hard hits
    // a spray of clicks.
    Samples crunch = WhiteNoise(0.3f, random);
    MixInto(crunch, PinkNoise(0.3f, random), 0.5f);
    Filter(crunch, FilterType::BandPass, (hard ? 1500.0f : 1000.0f) * Vary(random, 0.2f), 0.9f);
    ApplyDecay(crunch, 0.0008f, hard ? 0.03f : 0.022f);
    Scale(crunch, 1.0f / std::max(0.01f, Peak(crunch)));
    MixInto(out, crunch, hard ? 0.9f : 0.7f);
    Samples grit = Crackle(0.3f, hard ? 900.0f : 400.0f, random);
    Filter(grit, FilterType::BandPass, 2800.0f * Vary(random, 0.2f), 1.5f);
    ApplyDecay(grit, 0.002f, hard ? 0.04f : 0.025f);
    Scale(grit, 1.0f / std::max(0.01f, Peak(grit)));
    MixInto(out, grit, hard ? 0.45f : 0.2f, 0.003f);
    OnePoleFilter(out, FilterType::LowPass, 3500.0f);  // grains crunch; they do not tinkle
    Resize(out, s.seconds);
    return out;
}

// --- Flesh (the fruit the creatures are made of): juicy. A thump whose pitch falls as the
// flesh gives, a wet splat of band-passed noise whose band closes, and a few small bubbly
// chirps of juice; a hard hit adds the slap of skin and more juice. ---------------------------
Samples Flesh(Random& random, bool hard) {
    const float seconds = hard ? 0.34f : 0.26f;
    Samples out;
    float hz = (hard ? 420.0f : 460.0f) * Vary(random, 0.1f);
    Samples thump = Sine(0.2f, {hz, hz * 0.6f, hard ? 0.035f : 0.03f});
    ApplyDecay(thump, 0.002f, hard ? 0.045f : 0.035f);
    Distort(thump, 2.0f);
    MixInto(out, thump, 0.45f);

    // The splat: wet noise through a resonant band that closes as the flesh settles.
    Samples splat = WhiteNoise(seconds, random);
    float top = (hard ? 1900.0f : 1400.0f) * Vary(random, 0.15f);
    FilterSweep(splat, FilterType::BandPass, top, top * 0.4f, hard ? 4.0f : 3.0f);
    Samples wobble = Sine(seconds, PitchSweep::Constant(30.0f * Vary(random, 0.3f)));
    for (size_t i = 0; i < splat.size(); ++i) splat[i] *= 0.7f + 0.3f * wobble[i];
    ApplyDecay(splat, hard ? 0.003f : 0.005f, hard ? 0.05f : 0.04f);
    Scale(splat, 1.0f / std::max(0.01f, Peak(splat)));
    MixInto(out, splat, hard ? 0.8f : 0.6f, 0.002f);

    // Juice: short rising chirps, like bubbles bursting, scattered over the first 150 ms.
    const int chirps = random.Range(hard ? 4 : 2, hard ? 7 : 4);
    for (int i = 0; i < chirps; ++i) {
        float from = random.Range(500.0f, 900.0f);
        float length = random.Range(0.008f, 0.018f);
        Samples chirp = Sine(length * 1.5f, {from, from * random.Range(1.6f, 2.4f), length});
        ApplyDecay(chirp, 0.001f, length * 0.5f);
        MixInto(out, chirp, random.Range(0.12f, 0.28f), random.Range(0.01f, 0.15f));
    }

    if (hard) {
        Samples slap = WhiteNoise(0.03f, random);
        Filter(slap, FilterType::BandPass, 2200.0f * Vary(random, 0.2f), 0.9f);
        ApplyDecay(slap, 0.0004f, 0.005f);
        Scale(slap, 1.0f / std::max(0.01f, Peak(slap)));
        MixInto(out, slap, 0.45f);
    }
    Reverb(out, 0.2f, 0.6f, 0.06f);
    OnePoleFilter(out, FilterType::LowPass, 6000.0f);  // flesh is dull: no glassy top
    Resize(out, seconds);
    return out;
}

// --- Cloth: a muffled puff of air and fabric, toneless; a hard hit flaps twice. --------------
Samples Cloth(Random& random, bool hard) {
    const float seconds = hard ? 0.26f : 0.16f;
    Samples out;
    auto flap = [&](float gain, float at) {
        Samples puff = PinkNoise(0.25f, random);
        Filter(puff, FilterType::BandPass, (hard ? 950.0f : 700.0f) * Vary(random, 0.2f), 0.6f);
        OnePoleFilter(puff, FilterType::LowPass, 1800.0f);
        ApplyDecay(puff, hard ? 0.003f : 0.008f, hard ? 0.035f : 0.03f);
        Scale(puff, 1.0f / std::max(0.01f, Peak(puff)));
        MixInto(out, puff, gain, at);
    };
    flap(1.0f, 0.0f);
    if (hard) flap(0.45f * Vary(random, 0.2f), 0.03f * Vary(random, 0.25f));
    // Only a faint, short thump: cloth has no body to ring.
    Samples thump = Sine(0.08f, {260.0f, 150.0f * Vary(random, 0.1f), 0.015f});
    ApplyDecay(thump, 0.002f, 0.015f);
    MixInto(out, thump, hard ? 0.15f : 0.1f);
    Resize(out, seconds);
    return out;
}

template <bool Hard>
Samples WoodImpact(Random& r) {
    return Render(Wood(r, Hard), r);
}
template <bool Hard>
Samples MetalImpact(Random& r) {
    return Render(Metal(r, Hard), r);
}
template <bool Hard>
Samples GlassImpact(Random& r) {
    return Render(Glass(r, Hard), r);
}
template <bool Hard>
Samples PlasticImpact(Random& r) {
    return Render(Plastic(r, Hard), r);
}
template <bool Hard>
Samples StoneImpact(Random& r) {
    return Stone(r, Hard);
}
template <bool Hard>
Samples FleshImpact(Random& r) {
    return Flesh(r, Hard);
}
template <bool Hard>
Samples ClothImpact(Random& r) {
    return Cloth(r, Hard);
}

// --- Glass shatter: a bright crash, then a shower of shards ringing briefly at random pitches,
// thinning out as the pieces settle. ----------------------------------------------------------
Samples GlassShatter(Random& random) {
    const float seconds = 0.75f * Vary(random, 0.06f);
    Samples out = Render(Glass(random, true), random);
    Scale(out, 0.6f);

    Samples crash = WhiteNoise(0.3f, random);
    Filter(crash, FilterType::HighPass, 2500.0f, 0.7f);
    ApplyDecay(crash, 0.001f, 0.035f);
    MixInto(out, crash, 0.7f);

    const int shards = random.Range(26, 38);
    for (int i = 0; i < shards; ++i) {
        // Most shards land early; a few tinkle late.
        float u = random.Value();
        float at = 0.62f * u * u;
        float hz = random.Range(2400.0f, 7500.0f);
        Mode modes[] = {{hz, random.Range(0.03f, 0.14f), 1.0f},
                        {hz * random.Range(2.2f, 2.8f), random.Range(0.02f, 0.06f), 0.35f}};
        Samples shard = Resonate(Strike(0.0002f, 0.3f, random), modes, 0.18f);
        MixInto(out, shard, random.Range(0.15f, 0.45f) * (1.0f - 0.7f * u), at);
    }
    for (int i = 0; i < 3; ++i) {  // a few larger pieces, lower and longer
        float hz = random.Range(1200.0f, 2000.0f);
        Mode modes[] = {{hz, random.Range(0.12f, 0.25f), 1.0f}, {hz * 2.7f, 0.1f, 0.4f}};
        Samples piece = Resonate(Strike(0.0004f, 0.3f, random), modes, 0.3f);
        MixInto(out, piece, random.Range(0.2f, 0.35f), random.Range(0.05f, 0.35f));
    }
    Reverb(out, 0.35f, 0.4f, 0.12f);
    Resize(out, seconds);
    return out;
}

constexpr NamedSoundRecipe kImpactRecipes[] = {
    {"impact_wood_soft", WoodImpact<false>, SoundGroup::SoftImpact},
    {"impact_wood_hard", WoodImpact<true>, SoundGroup::HardImpact},
    {"impact_metal_soft", MetalImpact<false>, SoundGroup::SoftImpact},
    {"impact_metal_hard", MetalImpact<true>, SoundGroup::HardImpact},
    {"impact_glass_soft", GlassImpact<false>, SoundGroup::SoftImpact},
    {"impact_glass_hard", GlassImpact<true>, SoundGroup::HardImpact},
    {"impact_flesh_soft", FleshImpact<false>, SoundGroup::SoftImpact},
    {"impact_flesh_hard", FleshImpact<true>, SoundGroup::HardImpact},
    {"impact_plastic_soft", PlasticImpact<false>, SoundGroup::SoftImpact},
    {"impact_plastic_hard", PlasticImpact<true>, SoundGroup::HardImpact},
    {"impact_stone_soft", StoneImpact<false>, SoundGroup::SoftImpact},
    {"impact_stone_hard", StoneImpact<true>, SoundGroup::HardImpact},
    {"impact_cloth_soft", ClothImpact<false>, SoundGroup::SoftImpact},
    {"impact_cloth_hard", ClothImpact<true>, SoundGroup::HardImpact},
    {"glass_shatter", GlassShatter, SoundGroup::HardImpact},
};

}  // namespace

std::span<const NamedSoundRecipe> ImpactSoundRecipes() {
    return kImpactRecipes;
}

}  // namespace qb
