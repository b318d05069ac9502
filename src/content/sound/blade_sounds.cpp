// Blades going in and cutting. A stab is a short push through resistance: a dull thump where the
// point meets the surface, a wet band of noise that closes as the blade sinks, and a small tick
// of metal at the front; the heavy stab of a spear or a pitchfork has a deeper thump and a
// longer push, spikes a cluster of small pricks one after another. A slice is the blade's edge
// catching something on its way past: a bright ringing scrape of steel over a swish of air.
#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/oscillator.h"
#include "content/sound/sound_recipe.h"

namespace qb {
namespace {

using namespace synth;

struct Stab {
    float seconds = 0.28f;
    float thumpHz = 230.0f, thumpGain = 0.5f;
    float pushSeconds = 0.12f, pushHz = 1400.0f, pushGain = 0.7f;
    float tickGain = 0.25f;
};

Samples RenderStab(Stab s, Random& random) {
    Samples out;
    Samples thump = Sine(0.12f, {s.thumpHz * 1.8f * Vary(random, 0.1f), s.thumpHz, 0.03f});
    ApplyDecay(thump, 0.002f, 0.035f * Vary(random, 0.15f));
    MixInto(out, thump, s.thumpGain);

    // The push: noise whose band falls as the blade goes deeper, like cutting into fruit.
    Samples push = PinkNoise(s.pushSeconds * 1.6f, random);
    FilterSweep(push, FilterType::BandPass, s.pushHz * Vary(random, 0.15f), s.pushHz * 0.35f, 1.4f);
    ApplyDecay(push, 0.006f, s.pushSeconds * 0.45f * Vary(random, 0.15f));
    MixInto(out, Normalized(push), s.pushGain, 0.004f);

    Samples tick = WhiteNoise(0.02f, random);
    Filter(tick, FilterType::HighPass, 3500.0f * Vary(random, 0.1f), 0.9f);
    ApplyDecay(tick, 0.0003f, 0.004f);
    MixInto(out, Normalized(tick), s.tickGain);
    Resize(out, s.seconds * Vary(random, 0.05f));
    FadeOut(out, 0.05f);
    return out;
}

Samples BladeStab(Random& random) {
    return RenderStab({}, random);
}

Samples HeavyStab(Random& random) {
    Stab s;
    s.seconds = 0.4f;
    s.thumpHz = 170.0f;
    s.thumpGain = 0.6f;
    s.pushSeconds = 0.2f;
    s.pushHz = 1200.0f;
    s.tickGain = 0.15f;
    return RenderStab(s, random);
}

Samples SpikesStab(Random& random) {
    Samples out;
    const int pricks = random.Range(4, 7);
    for (int i = 0; i < pricks; ++i) {
        Stab s;
        s.seconds = 0.12f;
        s.thumpHz = random.Range(160.0f, 240.0f);
        s.thumpGain = 0.5f;
        s.pushSeconds = 0.05f;
        s.pushHz = random.Range(1600.0f, 2400.0f);
        s.tickGain = 0.35f;
        MixInto(out, RenderStab(s, random), random.Range(0.5f, 1.0f),
                0.022f * static_cast<float>(i) + random.Range(0.0f, 0.01f));
    }
    Resize(out, 0.3f);
    FadeOut(out, 0.06f);
    return out;
}

Samples BladeSlice(Random& random) {
    Samples out;
    Samples swish = PinkNoise(0.3f, random);
    FilterSweep(swish, FilterType::BandPass, 900.0f, 3200.0f * Vary(random, 0.15f), 1.2f);
    ApplyDecay(swish, 0.04f, 0.08f);
    MixInto(out, Normalized(swish), 0.5f);

    // The edge rings: struck steel, bright at first and purer as it fades.
    const float hz = random.Range(2400.0f, 3000.0f);
    Samples ring = FmTone(0.3f, {PitchSweep::Constant(hz), 1.41f, 3.0f, 0.2f, 0.05f});
    ApplyDecay(ring, 0.003f, 0.09f * Vary(random, 0.15f));
    MixInto(out, ring, 0.45f, 0.03f);

    Samples scrape = WhiteNoise(0.12f, random);
    Filter(scrape, FilterType::BandPass, 5200.0f * Vary(random, 0.1f), 2.5f);
    ApplyDecay(scrape, 0.005f, 0.04f);
    MixInto(out, Normalized(scrape), 0.35f, 0.03f);
    Resize(out, 0.34f * Vary(random, 0.05f));
    FadeOut(out, 0.06f);
    return out;
}

constexpr NamedSoundRecipe kBladeRecipes[] = {
    {"stab_blade", BladeStab, SoundGroup::HardImpact},
    {"stab_heavy", HeavyStab, SoundGroup::HardImpact, 1.0f},
    {"stab_spikes", SpikesStab, SoundGroup::HardImpact, -1.0f},
    {"slice_blade", BladeSlice, SoundGroup::SoftImpact},
};

}  // namespace

std::span<const NamedSoundRecipe> BladeSoundRecipes() {
    return kBladeRecipes;
}

}  // namespace qb
