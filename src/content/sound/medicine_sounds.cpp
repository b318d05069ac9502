// The sound of a syringe being used: the small tick of the needle going through skin, then the
// soft hiss of the liquid pressed out as the plunger slides home, ending on the plunger's
// plastic click against the barrel. Short and quiet, so a row of injections never drowns
// the creatures' own sounds.
#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/sound_recipe.h"

namespace qb {
namespace {

using namespace synth;

Samples SyringeInject(Random& random) {
    Samples out;
    // The needle through skin: a high, dry tick.
    Samples tick = WhiteNoise(0.02f, random);
    Filter(tick, FilterType::HighPass, 3500.0f * Vary(random, 0.1f), 0.9f);
    ApplyDecay(tick, 0.0003f, 0.003f);
    MixInto(out, Normalized(tick), 0.7f);

    // The push: narrow band noise rising a little as the barrel empties.
    const float push = 0.22f * Vary(random, 0.15f);
    Samples hiss = PinkNoise(push, random);
    FilterSweep(hiss, FilterType::BandPass, 1800.0f * Vary(random, 0.1f), 2600.0f, 3.0f);
    Multiply(hiss, AdsrEnvelope({push * 0.25f, push * 0.2f, 0.7f, push * 0.3f}, push));
    MixInto(out, Normalized(hiss), 0.45f, 0.03f);

    // The plunger home: a light plastic knock.
    const float f = 1500.0f * Vary(random, 0.08f);
    Mode modes[] = {{f, 0.02f, 1.0f}, {f * 2.3f, 0.012f, 0.5f}};
    Samples knock = Normalized(Resonate(Strike(0.0005f, 0.4f, random), modes, 0.06f));
    MixInto(out, knock, 0.6f, 0.03f + push);
    Resize(out, 0.06f + push + 0.08f);
    return out;
}

constexpr NamedSoundRecipe kMedicineRecipes[] = {
    {"syringe_inject", SyringeInject, SoundGroup::Effect, -4.0f},
};

}  // namespace

std::span<const NamedSoundRecipe> MedicineSoundRecipes() {
    return kMedicineRecipes;
}

}  // namespace qb
