// Clicks, interface sounds, the whoosh and the spawn pop. Interface sounds are short (about a
// tenth of a second), soft-edged and tonal, pitched on a common scale so that they sit
// together: confirm rises a fifth, cancel falls a fourth, a menu opens upwards and closes
// downwards. They are the quietest sounds of the game: feedback, never an event. Mechanical clicks
// are tiny modal strikes (a switch clicks twice: press and latch).
#include <algorithm>
#include <cmath>

#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/oscillator.h"
#include "content/sound/sound_recipe.h"
#include "platform/core/math.h"

namespace qb {
namespace {

using namespace synth;

Samples Tick(Random& random, float hz, float decay, float noiseHz) {
    Mode modes[] = {
        {hz, decay, 1.0f}, {hz * 2.37f, decay * 0.6f, 0.45f}, {hz * 0.51f, decay, 0.3f}};
    Samples out = Normalized(Resonate(Strike(0.0003f, 0.4f, random), modes, decay * 4.0f));
    Samples noise = WhiteNoise(0.006f, random);
    Filter(noise, FilterType::BandPass, noiseHz, 1.5f);
    ApplyDecay(noise, 0.0002f, 0.0012f);
    MixInto(out, Normalized(noise), 0.5f);
    return out;
}

Samples SwitchClick(Random& random) {
    Samples out = Tick(random, 2900.0f * Vary(random, 0.06f), 0.012f, 3800.0f);
    Samples latch = Tick(random, 4300.0f * Vary(random, 0.06f), 0.008f, 5200.0f);
    MixInto(out, latch, 0.65f * Vary(random, 0.15f), 0.026f * Vary(random, 0.2f));
    Resize(out, 0.1f);
    return out;
}

Samples ButtonClick(Random& random) {
    Samples out = Tick(random, 1600.0f * Vary(random, 0.06f), 0.016f, 2600.0f);
    Mode body[] = {{880.0f * Vary(random, 0.05f), 0.02f, 1.0f}};
    MixInto(out, Normalized(Resonate(Strike(0.0008f, 0.2f, random), body, 0.08f)), 0.45f);
    Resize(out, 0.08f);
    return out;
}

// A struck, slightly bell-like note: a sine with a little FM brightness at the attack and a
// quiet octave above.
Samples Note(Random& random, float hz, float seconds, float decay) {
    FmSettings fm;
    fm.carrier = PitchSweep::Constant(hz);
    fm.ratio = 2.0f;
    fm.indexStart = 1.2f * Vary(random, 0.2f);
    fm.indexEnd = 0.1f;
    fm.indexSeconds = 0.03f;
    Samples note = FmTone(seconds, fm);
    MixInto(note, Sine(seconds, PitchSweep::Constant(hz * 2.0f)), 0.18f);
    ApplyDecay(note, 0.003f, decay);
    return note;
}

Samples UiTap(Random& random) {
    float hz = 1320.0f * Vary(random, 0.03f);
    Samples out = Note(random, hz, 0.09f, 0.018f);
    Samples click = WhiteNoise(0.004f, random);
    Filter(click, FilterType::BandPass, 5000.0f, 1.0f);
    ApplyDecay(click, 0.0002f, 0.001f);
    MixInto(out, Normalized(click), 0.15f);
    Resize(out, 0.09f);
    return out;
}

Samples UiConfirm(Random& random) {
    float root = 784.0f * Vary(random, 0.02f);  // G5 rising to D6
    Samples out = Note(random, root, 0.1f, 0.025f);
    MixInto(out, Note(random, root * 1.5f, 0.1f, 0.03f), 0.8f, 0.035f);
    Reverb(out, 0.12f, 0.5f, 0.08f);
    Resize(out, 0.14f);
    return out;
}

Samples UiCancel(Random& random) {
    float root = 622.0f * Vary(random, 0.04f);  // E-flat5 falling to B-flat4
    auto tone = [&](float hz) {
        Samples t = Oscillator(Waveform::Triangle, 0.1f, PitchSweep::Constant(hz));
        MixInto(t, Sine(0.1f, PitchSweep::Constant(hz)), 0.5f);
        Filter(t, FilterType::LowPass, 2400.0f);
        ApplyDecay(t, 0.003f, 0.025f);
        return t;
    };
    Samples out = tone(root);
    MixInto(out, tone(root * 0.75f), 0.8f, 0.035f);
    Reverb(out, 0.12f, 0.55f, 0.08f);
    Resize(out, 0.14f);
    return out;
}

// A menu sweep: a gliding tone over a breath of band-passed noise moving the same way.
Samples MenuSweep(Random& random, bool opening) {
    const float seconds = 0.1f;
    float low = 420.0f * Vary(random, 0.04f), high = 980.0f * Vary(random, 0.04f);
    PitchSweep glide = opening ? PitchSweep{low, high, 0.03f} : PitchSweep{high, low, 0.03f};
    Samples tone = Sine(seconds, glide);
    MixInto(tone, Oscillator(Waveform::Triangle, seconds, glide), 0.25f);
    Multiply(tone, AdsrEnvelope({0.008f, 0.04f, 0.3f, 0.04f}, seconds));
    Samples air = PinkNoise(seconds, random);
    FilterSweep(air, FilterType::BandPass, opening ? 900.0f : 3200.0f, opening ? 3200.0f : 900.0f,
                1.3f);
    Multiply(air, AdsrEnvelope({0.015f, 0.04f, 0.35f, 0.04f}, seconds));
    MixInto(tone, Normalized(air), 0.3f);
    Reverb(tone, 0.1f, 0.5f, 0.08f);
    Resize(tone, seconds + 0.02f);
    return tone;
}
Samples MenuOpen(Random& random) {
    return MenuSweep(random, true);
}
Samples MenuClose(Random& random) {
    return MenuSweep(random, false);
}
// A page turning: papery noise that flutters as the sheet bends, rising in brightness, ending in
// the soft slap of the page landing.
Samples PageFlip(Random& random) {
    const float seconds = 0.17f;
    const float bend = 0.13f;
    Samples paper = WhiteNoise(bend, random);
    MixInto(paper, Normalized(PinkNoise(bend, random)), 0.8f);
    FilterSweep(paper, FilterType::BandPass, 1400.0f * Vary(random, 0.1f), 4800.0f, 1.1f);
    float flutterHz = random.Range(55.0f, 85.0f);
    for (size_t i = 0; i < paper.size(); ++i) {
        float t = Seconds(i);
        float bell = std::sin(kPi * t / bend);
        float flutter = 0.6f + 0.4f * std::sin(2.0f * kPi * flutterHz * t);
        paper[i] *= bell * bell * flutter;
    }
    Samples out = Normalized(paper);
    Samples slap = PinkNoise(0.04f, random);
    Filter(slap, FilterType::LowPass, 1800.0f);
    ApplyDecay(slap, 0.0008f, 0.01f);
    MixInto(out, Normalized(slap), 0.55f, 0.11f * Vary(random, 0.08f));
    Resize(out, seconds);
    return out;
}

// Air pushed past the ear: noise through a resonant band that rises and falls with loudness.
Samples Whoosh(Random& random) {
    const float seconds = 0.55f * Vary(random, 0.1f);
    Samples air = PinkNoise(seconds, random);
    MixInto(air, Normalized(WhiteNoise(seconds, random)), 0.3f);
    float peakAt = random.Range(0.4f, 0.6f);
    float lowHz = 260.0f * Vary(random, 0.15f), highHz = 2300.0f * Vary(random, 0.15f);
    Biquad band(FilterType::BandPass, lowHz, 1.4f);
    for (size_t i = 0; i < air.size(); ++i) {
        float x = Seconds(i) / seconds;
        // A bell that peaks at peakAt: rises and falls smoothly, zero at both ends.
        float shape = x < peakAt ? x / peakAt : (1.0f - x) / (1.0f - peakAt);
        float bell = shape * shape * (3.0f - 2.0f * shape);
        if (i % 16 == 0) band.Set(FilterType::BandPass, lowHz + (highHz - lowHz) * bell, 1.4f);
        air[i] = band.Process(air[i]) * bell;
    }
    Samples body = air;
    Filter(body, FilterType::LowPass, 600.0f);
    MixInto(air, body, 0.8f);
    return air;
}

// The spawn pop: a bubble-like upward chirp, a smaller one after it, and a tiny click.
Samples SpawnPop(Random& random) {
    const float seconds = 0.16f;
    float hz = 1000.0f * Vary(random, 0.08f);
    Samples out = Sine(0.1f, {hz * 0.28f, hz, 0.018f});
    ApplyDecay(out, 0.001f, 0.028f);
    Samples second = Sine(0.08f, {hz * 0.5f, hz * 1.5f, 0.012f});
    ApplyDecay(second, 0.001f, 0.018f);
    MixInto(out, second, 0.4f * Vary(random, 0.2f), 0.034f * Vary(random, 0.15f));
    Samples click = WhiteNoise(0.004f, random);
    Filter(click, FilterType::BandPass, 3500.0f, 1.2f);
    ApplyDecay(click, 0.0002f, 0.0008f);
    MixInto(out, Normalized(click), 0.2f);
    Reverb(out, 0.15f, 0.5f, 0.08f);
    Resize(out, seconds);
    return out;
}

constexpr NamedSoundRecipe kInterfaceRecipes[] = {
    {"click_switch", SwitchClick, SoundGroup::Interface, 1.0f},
    {"click_button", ButtonClick, SoundGroup::Interface, 1.0f},
    {"ui_tap", UiTap, SoundGroup::Interface},
    {"ui_confirm", UiConfirm, SoundGroup::Interface},
    {"ui_cancel", UiCancel, SoundGroup::Interface},
    {"ui_menu_open", MenuOpen, SoundGroup::Interface, -1.0f},
    {"ui_menu_close", MenuClose, SoundGroup::Interface, -1.0f},
    {"ui_page_flip", PageFlip, SoundGroup::Interface},
    {"whoosh", Whoosh, SoundGroup::Effect},
    {"spawn_pop", SpawnPop, SoundGroup::Interface, -1.0f},
};

}  // namespace

std::span<const NamedSoundRecipe> InterfaceSoundRecipes() {
    return kInterfaceRecipes;
}

}  // namespace qb
