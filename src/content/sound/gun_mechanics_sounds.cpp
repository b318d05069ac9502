// The sounds of a gun's moving parts: a reload per action (a pistol slide racked back and
// slammed home, a revolver's cylinder swung out, spun on its ratchet and clicked shut, a
// shotgun's pump worked back and forth, a rifle bolt lifted, drawn, pushed and locked), the
// snap of an attachment clipping on, the looser click of one coming off, and the small
// electronic switch of a laser sight.
//
// Everything is built from two pieces: a clack (a short steel strike ringing through a few
// inharmonic modes, the sound of parts meeting) and a scrape (band-passed noise whose band
// slides as a part travels along its rail). Timings vary a little per seed, so a reload heard
// twice never lines up sample for sample.
#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/oscillator.h"
#include "content/sound/sound_recipe.h"

namespace qb {
namespace {

using namespace synth;

// Steel parts meeting: `hz` sets the size of the part (lower is heavier), `decay` how long it
// rings (seconds to -60 dB).
Samples Clack(Random& random, float hz, float decay) {
    const float f = hz * Vary(random, 0.06f);
    Mode modes[] = {{f, decay, 1.0f},
                    {f * 1.73f, decay * 0.7f, 0.6f},
                    {f * 2.91f, decay * 0.5f, 0.4f},
                    {f * 0.47f, decay * 0.8f, 0.35f}};
    Samples out = Normalized(Resonate(Strike(0.0004f, 0.5f, random), modes, decay * 2.5f));
    Samples snap = WhiteNoise(0.01f, random);
    Filter(snap, FilterType::HighPass, 2500.0f);
    ApplyDecay(snap, 0.0002f, 0.0015f);
    MixInto(out, Normalized(snap), 0.6f);
    return out;
}

// A part sliding along its rail for `seconds`, its band moving from startHz to endHz.
Samples Scrape(Random& random, float seconds, float startHz, float endHz) {
    Samples out = WhiteNoise(seconds, random);
    FilterSweep(out, FilterType::BandPass, startHz * Vary(random, 0.1f), endHz, 2.0f);
    MixInto(out, Crackle(seconds, 900.0f, random), 0.3f);
    Multiply(out, AdsrEnvelope({seconds * 0.2f, seconds * 0.3f, 0.6f, seconds * 0.3f}, seconds));
    return Normalized(out);
}

Samples ReloadSlide(Random& random) {
    Samples out;
    MixInto(out, Clack(random, 2600.0f, 0.03f), 0.75f);
    MixInto(out, Scrape(random, 0.09f, 2200.0f, 3800.0f), 0.35f, 0.01f);
    const float home = 0.17f * Vary(random, 0.12f);
    MixInto(out, Clack(random, 1900.0f, 0.05f), 1.0f, home);
    MixInto(out, Clack(random, 3100.0f, 0.025f), 0.5f, home + 0.012f);
    Resize(out, home + 0.2f);
    return out;
}

Samples ReloadCylinder(Random& random) {
    Samples out;
    MixInto(out, Clack(random, 2300.0f, 0.04f), 0.8f);  // swung out
    // The spin: ratchet ticks slowing down.
    float at = 0.12f * Vary(random, 0.1f), gap = 0.028f;
    const int ticks = random.Range(5, 8);
    for (int i = 0; i < ticks; ++i) {
        MixInto(out, Clack(random, 4200.0f, 0.012f), 0.35f * Vary(random, 0.2f), at);
        at += gap;
        gap *= 1.18f;
    }
    MixInto(out, Scrape(random, 0.06f, 1800.0f, 1200.0f), 0.3f, at + 0.04f);
    MixInto(out, Clack(random, 1700.0f, 0.06f), 1.0f, at + 0.1f);  // snapped shut
    Resize(out, at + 0.3f);
    return out;
}

Samples ReloadPump(Random& random) {
    Samples out;
    MixInto(out, Scrape(random, 0.07f, 1400.0f, 2400.0f), 0.45f);
    MixInto(out, Clack(random, 1500.0f, 0.05f), 0.9f, 0.07f);  // back
    const float forward = 0.2f * Vary(random, 0.1f);
    MixInto(out, Scrape(random, 0.06f, 2400.0f, 1400.0f), 0.45f, forward);
    MixInto(out, Clack(random, 1300.0f, 0.07f), 1.0f, forward + 0.06f);  // home
    MixInto(out, Clack(random, 2900.0f, 0.02f), 0.4f, forward + 0.07f);
    Resize(out, forward + 0.3f);
    return out;
}

Samples ReloadBolt(Random& random) {
    Samples out;
    MixInto(out, Clack(random, 2800.0f, 0.025f), 0.6f);  // lifted
    MixInto(out, Scrape(random, 0.12f, 1800.0f, 3200.0f), 0.4f, 0.05f);
    MixInto(out, Clack(random, 2200.0f, 0.03f), 0.7f, 0.17f);  // drawn to the stop
    const float push = 0.3f * Vary(random, 0.1f);
    MixInto(out, Scrape(random, 0.1f, 3200.0f, 1800.0f), 0.4f, push);
    MixInto(out, Clack(random, 1600.0f, 0.06f), 1.0f, push + 0.1f);  // locked down
    Resize(out, push + 0.3f);
    return out;
}

// Clipping on: a firm two-stage snap, the latch catching.
Samples AttachClickOn(Random& random) {
    Samples out = Clack(random, 3400.0f, 0.015f);
    MixInto(out, Clack(random, 2200.0f, 0.03f), 0.9f, 0.018f * Vary(random, 0.2f));
    Resize(out, 0.12f);
    return out;
}

// Coming off: the latch let go, lower and looser, with a short slide.
Samples AttachClickOff(Random& random) {
    Samples out = Clack(random, 2000.0f, 0.02f);
    MixInto(out, Scrape(random, 0.04f, 2600.0f, 1600.0f), 0.3f, 0.01f);
    MixInto(out, Clack(random, 2700.0f, 0.012f), 0.4f, 0.05f * Vary(random, 0.15f));
    Resize(out, 0.12f);
    return out;
}

// A small push switch and the faint whine of the diode coming on.
Samples LaserToggle(Random& random) {
    Samples out = Clack(random, 4800.0f, 0.008f);
    Samples whine = Sine(0.05f, PitchSweep::Constant(3600.0f * Vary(random, 0.08f)));
    ApplyDecay(whine, 0.004f, 0.015f);
    MixInto(out, whine, 0.25f, 0.006f);
    Resize(out, 0.08f);
    return out;
}

constexpr NamedSoundRecipe kGunMechanicsRecipes[] = {
    {"reload_slide", ReloadSlide, SoundGroup::Effect},
    {"reload_cylinder", ReloadCylinder, SoundGroup::Effect},
    {"reload_pump", ReloadPump, SoundGroup::Effect},
    {"reload_bolt", ReloadBolt, SoundGroup::Effect},
    {"attach_click_on", AttachClickOn, SoundGroup::Effect, -2.0f},
    {"attach_click_off", AttachClickOff, SoundGroup::Effect, -3.0f},
    {"laser_toggle", LaserToggle, SoundGroup::Effect, -5.0f},
};

}  // namespace

std::span<const NamedSoundRecipe> GunMechanicsSoundRecipes() {
    return kGunMechanicsRecipes;
}

}  // namespace qb
