// Gun shots and the explosion. A shot is built in layers the ear expects from a real one: the
// sharp crack of the muzzle blast (high-passed noise, a few milliseconds), the body (noise whose
// low-pass closes fast, driven into soft clipping), a falling sine punch for weight, a small
// mechanical click, and a room tail. The guns differ in how big each layer is: a pistol is
// mid-weighted, a shotgun is wide and heavy, a rifle is a short snap made for rapid fire. The
// blast adds a long low rumble and falling debris.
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

struct Gunshot {
    float seconds = 0.6f;
    float crackGain = 1.0f, crackHighPassHz = 1500.0f, crackDecay = 0.004f;
    float bodyGain = 0.9f, bodyStartHz = 4000.0f, bodyEndHz = 300.0f, bodyDecay = 0.045f;
    float bodyDrive = 3.0f;
    float punchGain = 0.8f, punchStartHz = 200.0f, punchEndHz = 55.0f, punchDecay = 0.06f;
    float mechanicsGain = 0.12f, mechanicsHz = 3200.0f;
    float roomDecay = 0.5f, roomWet = 0.25f;
};

Samples Normalized(Samples s) {
    Scale(s, 1.0f / std::max(1e-4f, Peak(s)));
    return s;
}

Samples Render(Gunshot g, Random& random) {
    Samples out;
    Samples crack = WhiteNoise(g.crackDecay * 6.0f, random);
    Filter(crack, FilterType::HighPass, g.crackHighPassHz * Vary(random, 0.15f), 0.8f);
    ApplyDecay(crack, 0.0002f, g.crackDecay * Vary(random, 0.15f));
    MixInto(out, Normalized(crack), g.crackGain);

    Samples body = WhiteNoise(g.bodyDecay * 6.0f, random);
    Samples rumble = BrownNoise(g.bodyDecay * 6.0f, random);
    MixInto(body, Normalized(rumble), 0.6f);
    FilterSweep(body, FilterType::LowPass, g.bodyStartHz * Vary(random, 0.1f), g.bodyEndHz, 0.9f);
    ApplyDecay(body, 0.0008f, g.bodyDecay * Vary(random, 0.12f));
    Distort(body, g.bodyDrive);
    MixInto(out, Normalized(body), g.bodyGain, 0.0005f);

    float punchEnd = g.punchEndHz * Vary(random, 0.08f);
    Samples punch = Sine(g.punchDecay * 6.0f, {g.punchStartHz, punchEnd, g.punchDecay * 0.4f});
    ApplyDecay(punch, 0.001f, g.punchDecay);
    Distort(punch, 1.5f);
    MixInto(out, punch, g.punchGain);

    if (g.mechanicsGain > 0.0f) {
        Mode clack[] = {{g.mechanicsHz * Vary(random, 0.05f), 0.03f, 1.0f},
                        {g.mechanicsHz * 2.31f, 0.02f, 0.5f}};
        Samples mechanics = Resonate(Strike(0.0003f, 0.5f, random), clack, 0.06f);
        MixInto(out, Normalized(mechanics), g.mechanicsGain, 0.002f);
    }
    Reverb(out, g.roomDecay * Vary(random, 0.1f), 0.55f, g.roomWet);
    Distort(out, 1.2f);  // glues the layers into one report
    Resize(out, g.seconds);
    return out;
}

Samples Pistol(Random& random) {
    Gunshot g;
    g.seconds = 0.6f;
    return Render(g, random);
}

Samples Shotgun(Random& random) {
    Gunshot g;
    g.seconds = 0.95f;
    g.crackHighPassHz = 1000.0f;
    g.crackDecay = 0.006f;
    g.bodyGain = 1.0f;
    g.bodyStartHz = 3000.0f;
    g.bodyEndHz = 160.0f;
    g.bodyDecay = 0.1f;
    g.bodyDrive = 4.0f;
    g.punchGain = 1.0f;
    g.punchStartHz = 150.0f;
    g.punchEndHz = 40.0f;
    g.punchDecay = 0.11f;
    g.mechanicsGain = 0.08f;
    g.mechanicsHz = 2100.0f;
    g.roomDecay = 0.85f;
    g.roomWet = 0.3f;
    return Render(g, random);
}

Samples Rifle(Random& random) {
    Gunshot g;
    g.seconds = 0.38f;
    g.crackGain = 1.1f;
    g.crackHighPassHz = 2500.0f;
    g.crackDecay = 0.0025f;
    g.bodyStartHz = 6000.0f;
    g.bodyEndHz = 500.0f;
    g.bodyDecay = 0.025f;
    g.bodyDrive = 3.5f;
    g.punchGain = 0.6f;
    g.punchStartHz = 260.0f;
    g.punchEndHz = 80.0f;
    g.punchDecay = 0.035f;
    g.mechanicsGain = 0.18f;
    g.mechanicsHz = 3800.0f;
    g.roomDecay = 0.3f;
    g.roomWet = 0.18f;
    return Render(g, random);
}

// A blast: crack, a huge noise body whose brightness falls away, a sub-bass drop, a rumble that
// outlasts everything, and debris pattering down over the first second.
Samples Explosion(Random& random) {
    const float seconds = 2.4f * Vary(random, 0.08f);
    Samples out;

    Samples crack = WhiteNoise(0.08f, random);
    Filter(crack, FilterType::HighPass, 800.0f, 0.7f);
    ApplyDecay(crack, 0.0003f, 0.012f);
    MixInto(out, Normalized(crack), 0.7f);

    Samples blast = BrownNoise(2.2f, random);
    Samples hiss = WhiteNoise(2.2f, random);
    MixInto(blast, Normalized(hiss), 0.25f);
    FilterSweep(blast, FilterType::LowPass, 2600.0f * Vary(random, 0.15f), 110.0f, 0.8f);
    ApplyDecay(blast, 0.004f, 0.38f * Vary(random, 0.15f));
    Distort(blast, 3.0f);
    MixInto(out, Normalized(blast), 1.0f, 0.001f);

    Samples sub = Sine(2.2f, {70.0f, 28.0f * Vary(random, 0.1f), 0.25f});
    ApplyDecay(sub, 0.006f, 0.45f);
    MixInto(out, sub, 0.9f);

    Samples rumble = BrownNoise(seconds, random);
    Filter(rumble, FilterType::LowPass, 170.0f * Vary(random, 0.2f), 1.1f);
    ApplyDecay(rumble, 0.06f, 0.75f * Vary(random, 0.15f));
    MixInto(out, Normalized(rumble), 0.65f, 0.02f);

    const int pieces = random.Range(28, 45);
    for (int i = 0; i < pieces; ++i) {
        float u = random.Value();
        float at = 0.12f + 1.1f * u * u;
        Samples bit = WhiteNoise(0.03f, random);
        Filter(bit, FilterType::BandPass, random.Range(1200.0f, 4200.0f), 2.0f);
        Filter(bit, FilterType::LowPass, 6000.0f);
        ApplyDecay(bit, 0.0005f, random.Range(0.004f, 0.012f));
        MixInto(out, Normalized(bit), random.Range(0.05f, 0.18f) * (1.0f - 0.6f * u), at);
    }
    Reverb(out, 1.4f, 0.6f, 0.22f);
    Resize(out, seconds);
    FadeOut(out, 0.4f);
    return out;
}

constexpr NamedSoundRecipe kWeaponRecipes[] = {
    {"gun_pistol", Pistol},
    {"gun_shotgun", Shotgun},
    {"gun_rifle", Rifle},
    {"explosion", Explosion},
};

}  // namespace

std::span<const NamedSoundRecipe> WeaponSoundRecipes() {
    return kWeaponRecipes;
}

}  // namespace qb
