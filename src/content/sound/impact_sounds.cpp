// Impact sounds of the game's materials, each soft and hard. Solid materials are modal: a
// strike excites a few body modes whose frequency ratios and decays give the material away
// (wood: low, heavily damped, hollow; metal: inharmonic and ringing; glass: high and pure;
// plastic: mid and short; stone: low, dense and gritty). Soft materials (flesh, cloth) are
// filtered noise over a low thump. A hard hit has a sharper strike, a brighter click and more
// upper modes than a soft one.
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
};

Samples Render(const ModalImpact& impact, Random& random) {
    std::vector<Mode> modes;
    for (const ModeShape& shape : impact.modes) {
        // Each strike lands a little differently: modes shift and weigh a little each time.
        modes.push_back({impact.fundamentalHz * shape.ratio * Vary(random, 0.015f),
                         shape.decay * impact.decayScale * Vary(random, 0.15f),
                         shape.gain * Vary(random, 0.25f)});
    }
    Samples out =
        Resonate(Strike(impact.strikeWidth, impact.strikeNoise, random), modes, impact.seconds);
    Scale(out, 1.0f / std::max(0.05f, Peak(out)));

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
    if (impact.room > 0.0f) Reverb(out, 0.25f, 0.5f, impact.room);
    Resize(out, impact.seconds);
    if (impact.fadeOut > 0.0f) FadeOut(out, impact.fadeOut);
    return out;
}

// --- Wood: a hollow knock. A crate or plank rings a low air/body mode and a few plate modes,
// all gone within a tenth of a second, over a dry click. --------------------------------------
ModalImpact Wood(Random& random, bool hard) {
    ModalImpact w;
    w.fundamentalHz = (hard ? 210.0f : 175.0f) * Vary(random, 0.08f);
    w.modes = {{0.52f, 0.10f, 0.8f},
               {1.0f, 0.13f, 1.0f},
               {1.59f, 0.09f, 0.55f},
               {2.71f, 0.06f, 0.40f},
               {4.33f, 0.04f, hard ? 0.30f : 0.08f},
               {6.2f, 0.03f, hard ? 0.20f : 0.0f}};
    w.seconds = (hard ? 0.32f : 0.22f) * Vary(random, 0.1f);
    w.strikeWidth = hard ? 0.0006f : 0.0025f;
    w.strikeNoise = 0.3f;
    w.clickGain = hard ? 0.35f : 0.08f;
    w.clickHz = 2600.0f;
    w.thumpGain = hard ? 0.45f : 0.35f;
    w.thumpHz = 95.0f;
    w.thumpDecay = 0.035f;
    w.lowPassHz = hard ? 0.0f : 2200.0f;
    w.room = 0.10f;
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
    p.thumpGain = hard ? 0.2f : 0.1f;
    p.thumpHz = 140.0f;
    p.thumpDecay = 0.02f;
    p.room = 0.06f;
    return p;
}

// --- Stone and concrete: low dense modes buried in a noisy crunch, with grit on hard hits. ----
Samples Stone(Random& random, bool hard) {
    ModalImpact s;
    s.fundamentalHz = (hard ? 150.0f : 190.0f) * Vary(random, 0.1f);
    s.modes = {{1.0f, 0.09f, 1.0f}, {1.73f, 0.07f, 0.8f}, {2.87f, 0.055f, 0.7f},
               {4.4f, 0.04f, 0.5f}, {6.7f, 0.03f, 0.4f},  {9.3f, 0.02f, hard ? 0.3f : 0.0f}};
    s.seconds = hard ? 0.36f : 0.24f;
    s.strikeWidth = hard ? 0.0007f : 0.002f;
    s.strikeNoise = 0.9f;
    s.thumpGain = hard ? 0.6f : 0.45f;
    s.thumpHz = 70.0f;
    s.thumpDecay = 0.05f;
    s.lowPassHz = hard ? 0.0f : 1600.0f;
    s.room = 0.1f;
    Samples out = Render(s, random);

    // The crunch of grains and chips: band-passed noise with a fast fall, and on hard hits
    // a spray of clicks.
    Samples crunch = PinkNoise(0.3f, random);
    Filter(crunch, FilterType::BandPass, (hard ? 1100.0f : 700.0f) * Vary(random, 0.2f), 0.8f);
    ApplyDecay(crunch, 0.001f, hard ? 0.032f : 0.022f);
    Scale(crunch, 1.0f / std::max(0.01f, Peak(crunch)));
    MixInto(out, crunch, hard ? 0.7f : 0.4f);
    if (hard) {
        Samples grit = Crackle(0.3f, 500.0f, random);
        Filter(grit, FilterType::BandPass, 2800.0f * Vary(random, 0.2f), 1.5f);
        ApplyDecay(grit, 0.002f, 0.035f);
        Scale(grit, 1.0f / std::max(0.01f, Peak(grit)));
        MixInto(out, grit, 0.3f, 0.004f);
    }
    Resize(out, s.seconds);
    return out;
}

// --- Flesh: a soft, heavy thud; a hard hit adds the slap of skin and a wet squelch. ----------
Samples Flesh(Random& random, bool hard) {
    const float seconds = hard ? 0.34f : 0.24f;
    Samples out;
    float hz = (hard ? 70.0f : 85.0f) * Vary(random, 0.12f);
    Samples thud = Sine(seconds, {hz * 2.0f, hz, 0.025f});
    ApplyDecay(thud, 0.002f, hard ? 0.05f : 0.04f);
    MixInto(out, thud, 1.0f);

    Samples body = BrownNoise(seconds, random);
    Filter(body, FilterType::LowPass, 450.0f * Vary(random, 0.2f));
    ApplyDecay(body, 0.002f, 0.04f);
    Scale(body, 1.0f / std::max(0.01f, Peak(body)));
    MixInto(out, body, 0.5f);

    // The squelch: wet noise through a resonant band that closes as the tissue settles.
    Samples squelch = WhiteNoise(seconds, random);
    float top = (hard ? 1800.0f : 1100.0f) * Vary(random, 0.2f);
    FilterSweep(squelch, FilterType::BandPass, top, top * 0.22f, hard ? 5.0f : 3.0f);
    Samples wobble = Sine(seconds, PitchSweep::Constant(28.0f * Vary(random, 0.3f)));
    for (size_t i = 0; i < squelch.size(); ++i) squelch[i] *= 0.75f + 0.25f * wobble[i];
    Filter(squelch, FilterType::LowPass, 3500.0f);
    ApplyDecay(squelch, hard ? 0.006f : 0.01f, hard ? 0.05f : 0.04f);
    Scale(squelch, 1.0f / std::max(0.01f, Peak(squelch)));
    MixInto(out, squelch, hard ? 0.55f : 0.25f, 0.004f);

    if (hard) {
        Samples slap = WhiteNoise(0.03f, random);
        Filter(slap, FilterType::BandPass, 2200.0f * Vary(random, 0.2f), 0.9f);
        ApplyDecay(slap, 0.0004f, 0.005f);
        Scale(slap, 1.0f / std::max(0.01f, Peak(slap)));
        MixInto(out, slap, 0.45f);
    }
    Reverb(out, 0.2f, 0.6f, 0.06f);
    OnePoleFilter(out, FilterType::LowPass, 5000.0f);  // flesh is dull: no glassy top
    Resize(out, seconds);
    return out;
}

// --- Cloth: a muffled puff of air and fabric over a faint thump; a hard hit flaps twice. -----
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
    Samples thump = Sine(0.1f, {150.0f, 85.0f * Vary(random, 0.1f), 0.02f});
    ApplyDecay(thump, 0.002f, 0.025f);
    MixInto(out, thump, hard ? 0.35f : 0.25f);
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
    {"impact_wood_soft", WoodImpact<false>},
    {"impact_wood_hard", WoodImpact<true>},
    {"impact_metal_soft", MetalImpact<false>},
    {"impact_metal_hard", MetalImpact<true>},
    {"impact_glass_soft", GlassImpact<false>},
    {"impact_glass_hard", GlassImpact<true>},
    {"impact_flesh_soft", FleshImpact<false>},
    {"impact_flesh_hard", FleshImpact<true>},
    {"impact_plastic_soft", PlasticImpact<false>},
    {"impact_plastic_hard", PlasticImpact<true>},
    {"impact_stone_soft", StoneImpact<false>},
    {"impact_stone_hard", StoneImpact<true>},
    {"impact_cloth_soft", ClothImpact<false>},
    {"impact_cloth_hard", ClothImpact<true>},
    {"glass_shatter", GlassShatter},
};

}  // namespace

std::span<const NamedSoundRecipe> ImpactSoundRecipes() {
    return kImpactRecipes;
}

}  // namespace qb
