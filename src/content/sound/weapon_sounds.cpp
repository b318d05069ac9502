// Gun shots and the explosion. A shot is built in layers the ear expects from a real one: the
// sharp crack of the muzzle blast (high-passed noise, a few milliseconds, the loudest moment of
// the shot), grit, the body (noise whose low-pass closes fast, driven into soft clipping), a
// short falling punch for weight, a small mechanical click, and an outdoor tail: a few early
// reflections off nearby walls and a decaying noise tail rolling away for about a second. The
// guns differ in how big each layer is: a pistol is mid-weighted, a shotgun is wide and heavy,
// a rifle is a short snap made for rapid fire, a revolver deep and rolling, a sniper rifle the
// sharpest crack with the longest tail, a submachine gun a light quick snap. The blast has the
// same crack in front of a saturated body, a rumble and debris, and a tail of two to three
// seconds. The weight sits in the low mids, with harmonics from saturation, so small speakers
// still carry it.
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
    float punchGain = 0.35f, punchStartHz = 320.0f, punchEndHz = 110.0f, punchDecay = 0.04f;
    float gritGain = 0.35f;
    float mechanicsGain = 0.12f, mechanicsHz = 3200.0f;
    float tailSeconds = 1.0f, tailGain = 0.12f, tailHz = 700.0f;
};

// An outdoor tail: a few early reflections (delayed, darker copies of the shot) and a decaying
// band of noise, the report rolling away over open ground.
void AddOutdoorTail(Samples& out, float seconds, float gain, float hz, Random& random) {
    const Samples dry = out;
    const int reflections = random.Range(3, 6);
    for (int i = 0; i < reflections; ++i) {
        Samples echo = dry;
        Filter(echo, FilterType::LowPass, random.Range(1500.0f, 3500.0f));
        MixInto(out, echo, random.Range(0.12f, 0.3f) / static_cast<float>(i + 1),
                random.Range(0.03f, 0.14f) + 0.03f * static_cast<float>(i));
    }
    Samples tail = PinkNoise(seconds, random);
    Filter(tail, FilterType::BandPass, hz * Vary(random, 0.15f), 0.6f);
    FilterSweep(tail, FilterType::LowPass, 5000.0f, 600.0f);
    ApplyDecay(tail, 0.02f, seconds * 0.22f);
    Scale(tail, 1.0f / std::max(1e-4f, Peak(tail)));
    MixInto(out, tail, gain, 0.01f);
}

Samples Render(Gunshot g, Random& random) {
    Samples out;
    Samples crack = WhiteNoise(g.crackDecay * 6.0f, random);
    Filter(crack, FilterType::HighPass, g.crackHighPassHz * Vary(random, 0.15f), 0.8f);
    ApplyDecay(crack, 0.0001f, g.crackDecay * Vary(random, 0.15f));
    MixInto(out, Normalized(crack), g.crackGain);

    // Grit: a burst of sparse clicks, the powder and the gas tearing out of the muzzle.
    Samples grit = Crackle(0.04f, 2500.0f, random);
    Filter(grit, FilterType::BandPass, 3500.0f * Vary(random, 0.15f), 0.9f);
    ApplyDecay(grit, 0.0005f, 0.01f);
    MixInto(out, Normalized(grit), g.gritGain, 0.001f);

    Samples body = WhiteNoise(g.bodyDecay * 6.0f, random);
    Samples rumble = BrownNoise(g.bodyDecay * 6.0f, random);
    MixInto(body, Normalized(rumble), 0.4f);
    FilterSweep(body, FilterType::LowPass, g.bodyStartHz * Vary(random, 0.1f), g.bodyEndHz, 0.9f);
    ApplyDecay(body, 0.0015f, g.bodyDecay * Vary(random, 0.12f));
    Distort(body, g.bodyDrive);
    MixInto(out, Normalized(body), g.bodyGain * 0.7f, 0.001f);

    float punchEnd = g.punchEndHz * Vary(random, 0.08f);
    Samples punch = Sine(g.punchDecay * 6.0f, {g.punchStartHz, punchEnd, g.punchDecay * 0.4f});
    ApplyDecay(punch, 0.002f, g.punchDecay);
    Distort(punch, 3.0f);
    MixInto(out, punch, g.punchGain, 0.001f);

    if (g.mechanicsGain > 0.0f) {
        Mode clack[] = {{g.mechanicsHz * Vary(random, 0.05f), 0.03f, 1.0f},
                        {g.mechanicsHz * 2.31f, 0.02f, 0.5f}};
        Samples mechanics = Resonate(Strike(0.0003f, 0.5f, random), clack, 0.06f);
        MixInto(out, Normalized(mechanics), g.mechanicsGain, 0.002f);
    }
    Distort(out, 1.2f);  // glues the layers into one report
    AddOutdoorTail(out, g.tailSeconds * Vary(random, 0.1f), g.tailGain, g.tailHz, random);
    Resize(out, g.seconds);
    return out;
}

Samples Pistol(Random& random) {
    Gunshot g;
    g.seconds = 1.2f;
    return Render(g, random);
}

Samples Shotgun(Random& random) {
    Gunshot g;
    g.seconds = 1.4f;
    g.crackHighPassHz = 1000.0f;
    g.crackDecay = 0.006f;
    g.bodyGain = 1.0f;
    g.bodyStartHz = 3000.0f;
    g.bodyEndHz = 250.0f;
    g.bodyDecay = 0.08f;
    g.bodyDrive = 4.0f;
    g.punchGain = 0.45f;
    g.punchStartHz = 260.0f;
    g.punchEndHz = 95.0f;
    g.punchDecay = 0.06f;
    g.gritGain = 0.45f;
    g.mechanicsGain = 0.08f;
    g.mechanicsHz = 2100.0f;
    g.tailSeconds = 1.25f;
    g.tailGain = 0.16f;
    g.tailHz = 550.0f;
    return Render(g, random);
}

Samples Rifle(Random& random) {
    Gunshot g;
    g.seconds = 1.0f;
    g.crackGain = 1.1f;
    g.crackHighPassHz = 2500.0f;
    g.crackDecay = 0.0025f;
    g.bodyStartHz = 6000.0f;
    g.bodyEndHz = 600.0f;
    g.bodyDecay = 0.025f;
    g.bodyDrive = 3.5f;
    g.punchGain = 0.3f;
    g.punchStartHz = 380.0f;
    g.punchEndHz = 140.0f;
    g.punchDecay = 0.025f;
    g.mechanicsGain = 0.18f;
    g.mechanicsHz = 3800.0f;
    g.tailSeconds = 0.85f;
    g.tailGain = 0.1f;
    g.tailHz = 850.0f;
    return Render(g, random);
}

// A heavy revolver: a deep, wide report with a big punch and a long roll; no cycling action,
// so almost no mechanical click.
Samples Revolver(Random& random) {
    Gunshot g;
    g.seconds = 1.35f;
    g.crackHighPassHz = 1200.0f;
    g.crackDecay = 0.005f;
    g.bodyGain = 1.0f;
    g.bodyStartHz = 3500.0f;
    g.bodyEndHz = 220.0f;
    g.bodyDecay = 0.065f;
    g.bodyDrive = 3.8f;
    g.punchGain = 0.5f;
    g.punchStartHz = 280.0f;
    g.punchEndHz = 90.0f;
    g.punchDecay = 0.055f;
    g.mechanicsGain = 0.03f;
    g.tailSeconds = 1.2f;
    g.tailGain = 0.15f;
    g.tailHz = 600.0f;
    return Render(g, random);
}

// A full-power rifle round: the sharpest, brightest crack of all, a hard snap of a body and a
// long report rolling far away.
Samples Sniper(Random& random) {
    Gunshot g;
    g.seconds = 1.45f;
    g.crackGain = 1.25f;
    g.crackHighPassHz = 2800.0f;
    g.crackDecay = 0.003f;
    g.bodyGain = 1.0f;
    g.bodyStartHz = 6500.0f;
    g.bodyEndHz = 450.0f;
    g.bodyDecay = 0.04f;
    g.bodyDrive = 4.0f;
    g.punchGain = 0.4f;
    g.punchStartHz = 340.0f;
    g.punchEndHz = 100.0f;
    g.punchDecay = 0.045f;
    g.mechanicsGain = 0.1f;
    g.tailSeconds = 1.4f;
    g.tailGain = 0.17f;
    g.tailHz = 650.0f;
    return Render(g, random);
}

// A small-calibre automatic: a light, quick snap with a clattering action and a short tail,
// so a burst stays a string of separate shots.
Samples Smg(Random& random) {
    Gunshot g;
    g.seconds = 0.85f;
    g.crackGain = 0.9f;
    g.crackHighPassHz = 2000.0f;
    g.crackDecay = 0.0025f;
    g.bodyGain = 0.8f;
    g.bodyStartHz = 5000.0f;
    g.bodyEndHz = 500.0f;
    g.bodyDecay = 0.022f;
    g.punchGain = 0.25f;
    g.punchStartHz = 420.0f;
    g.punchEndHz = 160.0f;
    g.punchDecay = 0.02f;
    g.mechanicsGain = 0.22f;
    g.mechanicsHz = 4200.0f;
    g.tailSeconds = 0.75f;
    g.tailGain = 0.09f;
    g.tailHz = 900.0f;
    return Render(g, random);
}

// A blast: the crack first (the loudest moment), a huge saturated noise body whose brightness
// falls away, a short low-mid drop whose harmonics carry the weight, a rumble that outlasts
// everything, debris pattering down over the first second, and an outdoor tail. `scale`
// stretches every length (a bigger charge booms longer) and `pitch` moves every frequency (a
// small one cracks higher); 1 and 1 give the standard blast.
Samples SizedExplosion(Random& random, float scale, float pitch) {
    const float seconds = 3.0f * scale * Vary(random, 0.05f);
    Samples out;

    Samples crack = WhiteNoise(0.05f, random);
    Filter(crack, FilterType::HighPass, 900.0f * pitch, 0.7f);
    ApplyDecay(crack, 0.0001f, 0.008f);
    MixInto(out, Normalized(crack), 1.0f);

    Samples blast = BrownNoise(2.2f * scale, random);
    Samples hiss = WhiteNoise(2.2f * scale, random);
    MixInto(blast, Normalized(hiss), 0.35f);
    FilterSweep(blast, FilterType::LowPass, 3200.0f * pitch * Vary(random, 0.15f), 350.0f * pitch,
                0.8f);
    Filter(blast, FilterType::HighPass, 120.0f * pitch);
    ApplyDecay(blast, 0.004f, 0.3f * scale * Vary(random, 0.15f));
    Distort(blast, 4.0f);
    MixInto(out, Normalized(blast), 0.5f, 0.002f);

    Samples drop = Sine(0.8f * scale, {240.0f * pitch, 80.0f * pitch * Vary(random, 0.1f), 0.12f});
    ApplyDecay(drop, 0.004f, 0.16f * scale);
    Distort(drop, 4.0f);
    MixInto(out, drop, 0.3f, 0.002f);

    Samples rumble = BrownNoise(seconds, random);
    Filter(rumble, FilterType::BandPass, 260.0f * pitch * Vary(random, 0.2f), 0.7f);
    ApplyDecay(rumble, 0.08f, 0.7f * scale * Vary(random, 0.15f));
    Distort(rumble, 2.0f);
    MixInto(out, Normalized(rumble), 0.3f, 0.02f);

    const int pieces = random.Range(28, 45);
    for (int i = 0; i < pieces; ++i) {
        float u = random.Value();
        float at = (0.12f + 1.1f * u * u) * scale;
        Samples bit = WhiteNoise(0.03f, random);
        Filter(bit, FilterType::BandPass, random.Range(1200.0f, 4200.0f), 2.0f);
        Filter(bit, FilterType::LowPass, 6000.0f);
        ApplyDecay(bit, 0.0005f, random.Range(0.004f, 0.012f));
        MixInto(out, Normalized(bit), random.Range(0.04f, 0.12f) * (1.0f - 0.6f * u), at);
    }
    AddOutdoorTail(out, 2.6f * scale * Vary(random, 0.1f), 0.18f, 450.0f * pitch, random);
    Reverb(out, 1.4f * scale, 0.6f, 0.15f);
    Resize(out, seconds);
    FadeOut(out, 0.4f * scale);
    return out;
}

Samples Explosion(Random& random) {
    return SizedExplosion(random, 1.0f, 1.0f);
}
// A grenade-sized pop: shorter and brighter.
Samples ExplosionSmall(Random& random) {
    return SizedExplosion(random, 0.6f, 1.4f);
}
// A barrel or a heavy charge: a longer, deeper boom.
Samples ExplosionLarge(Random& random) {
    return SizedExplosion(random, 1.3f, 0.75f);
}

constexpr NamedSoundRecipe kWeaponRecipes[] = {
    {"gun_pistol", Pistol, SoundGroup::Gun, -1.0f},
    {"gun_shotgun", Shotgun, SoundGroup::Gun},
    {"gun_rifle", Rifle, SoundGroup::Gun, -0.5f},
    {"explosion", Explosion, SoundGroup::Explosion},
    {"gun_revolver", Revolver, SoundGroup::Gun},
    {"gun_sniper", Sniper, SoundGroup::Gun, 0.5f},
    {"gun_smg", Smg, SoundGroup::Gun, -1.5f},
    {"explosion_small", ExplosionSmall, SoundGroup::Explosion, -2.0f},
    {"explosion_large", ExplosionLarge, SoundGroup::Explosion, 0.5f},
};

}  // namespace

std::span<const NamedSoundRecipe> WeaponSoundRecipes() {
    return kWeaponRecipes;
}

}  // namespace qb
