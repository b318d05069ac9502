// The synthesis toolkit: oscillators hit their pitch, filters pass and stop what they should,
// resonant modes ring at their frequency for their decay time, noise colours fall off as named,
// and levels and tails come out as asked.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/sound/effects.h"
#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/noise.h"
#include "content/sound/oscillator.h"
#include "content/sound/signal.h"

namespace qb::synth {
namespace {

double Rms(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Frequency from rising zero crossings over the given range.
double MeasuredHz(const Samples& s, size_t from, size_t to) {
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * static_cast<double>(kSampleRate) /
                               static_cast<double>(last - first)
                         : 0;
}

TEST(Synth, OscillatorsPlayTheirPitchWithinRange) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        Samples tone = Oscillator(w, 0.5f, PitchSweep::Constant(440.0f));
        EXPECT_NEAR(MeasuredHz(tone, 1000, tone.size()), 440.0, 1.0) << static_cast<int>(w);
        EXPECT_LT(Peak(tone), 1.25f) << static_cast<int>(w);
        EXPECT_GT(Rms(tone), 0.4) << static_cast<int>(w);
    }
    // A sweep starts at its first pitch and settles on its last.
    Samples kick = Sine(0.5f, {200.0f, 50.0f, 0.02f});
    EXPECT_NEAR(MeasuredHz(kick, Frames(0.3f), kick.size()), 50.0, 1.0);
    FmSettings fm;
    fm.carrier = PitchSweep::Constant(300.0f);
    fm.indexStart = 0.0f;
    EXPECT_NEAR(MeasuredHz(FmTone(0.3f, fm), 0, Frames(0.3f)), 300.0, 1.0);
}

TEST(Synth, FiltersPassAndStopWhatTheyShould) {
    struct Case {
        FilterType type;
        float cutoffHz;
        float toneHz;
        bool passes;
    };
    const Case cases[] = {
        {FilterType::LowPass, 1000.0f, 200.0f, true},
        {FilterType::LowPass, 1000.0f, 8000.0f, false},
        {FilterType::HighPass, 1000.0f, 8000.0f, true},
        {FilterType::HighPass, 1000.0f, 100.0f, false},
        {FilterType::BandPass, 2000.0f, 2000.0f, true},
        {FilterType::BandPass, 2000.0f, 200.0f, false},
        {FilterType::BandPass, 2000.0f, 15000.0f, false},
    };
    for (const auto& c : cases) {
        Samples tone = Sine(0.3f, PitchSweep::Constant(c.toneHz));
        Samples filtered = tone;
        Filter(filtered, c.type, c.cutoffHz, 2.0f);
        double gain = Rms(filtered, Frames(0.1f)) / Rms(tone, Frames(0.1f));
        if (c.passes) {
            EXPECT_GT(gain, 0.7) << static_cast<int>(c.type) << " at " << c.toneHz;
        } else {
            EXPECT_LT(gain, 0.15) << static_cast<int>(c.type) << " at " << c.toneHz;
        }
    }
    // A sweep ends where it was sent: a low-pass closing to 300 Hz stops an 8 kHz tone at the end.
    Samples tone = Sine(0.5f, PitchSweep::Constant(8000.0f));
    Samples swept = tone;
    FilterSweep(swept, FilterType::LowPass, 16000.0f, 300.0f);
    EXPECT_GT(Rms(swept, 0, Frames(0.05f)), 0.5 * Rms(tone));
    EXPECT_LT(Rms(swept, Frames(0.45f)), 0.05 * Rms(tone));
}

TEST(Synth, ModesRingAtTheirPitchForTheirDecay) {
    Samples impulse(1, 1.0f);
    Mode mode{1000.0f, 0.2f, 1.0f};
    Samples ring = Resonate(impulse, std::span(&mode, 1), 0.4f);
    EXPECT_NEAR(MeasuredHz(ring, 0, Frames(0.1f)), 1000.0, 2.0);
    // 60 dB down after the decay time.
    double start = Rms(ring, 0, Frames(0.01f));
    double later = Rms(ring, Frames(0.2f), Frames(0.21f));
    EXPECT_NEAR(20.0 * std::log10(later / start), -60.0, 3.0);
    // Modes the sample rate cannot carry are left out rather than aliasing.
    Mode tooHigh{30000.0f, 0.2f, 1.0f};
    EXPECT_EQ(Peak(Resonate(impulse, std::span(&tooHigh, 1), 0.1f)), 0.0f);
}

TEST(Synth, NoiseColoursDarkenFromWhiteToPinkToBrown) {
    Random random(3);
    auto highShare = [](Samples s) {
        double all = Rms(s);
        Filter(s, FilterType::HighPass, 4000.0f);
        return Rms(s) / all;
    };
    double white = highShare(WhiteNoise(1.0f, random));
    double pink = highShare(PinkNoise(1.0f, random));
    double brown = highShare(BrownNoise(1.0f, random));
    EXPECT_GT(white, 1.5 * pink);
    EXPECT_GT(pink, 1.5 * brown);
    Random a(9), b(9);
    EXPECT_EQ(PinkNoise(0.1f, a), PinkNoise(0.1f, b));
}

TEST(Synth, LevelsEnvelopesAndTails) {
    Samples tone = Sine(0.2f, PitchSweep::Constant(300.0f));
    Scale(tone, 3.0f);
    NormalizePeak(tone, -1.0f);
    EXPECT_NEAR(Peak(tone), 0.8913f, 1e-3f);

    Samples env = DecayEnvelope(0.5f, 0.01f, 0.1f);
    EXPECT_NEAR(env[Frames(0.01f)], 1.0f, 1e-3f);
    EXPECT_NEAR(env[Frames(0.11f)], std::exp(-1.0f), 1e-3f);
    EXPECT_EQ(env.back(), 0.0f);  // tapered to silence

    Samples adsr = AdsrEnvelope({0.01f, 0.05f, 0.5f, 0.1f}, 0.5f);
    EXPECT_NEAR(adsr[Frames(0.3f)], 0.5f, 0.01f);
    EXPECT_LT(adsr.back(), 0.01f);

    // Reverb keeps the dry start, adds its tail, and the tail dies away.
    Samples click(Frames(0.01f), 0.0f);
    click[10] = 1.0f;
    Reverb(click, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(click.size(), Frames(0.51f));
    EXPECT_GT(Rms(click, Frames(0.05f), Frames(0.15f)), 10 * Rms(click, Frames(0.45f)));

    Samples loud = Sine(0.1f, PitchSweep::Constant(100.0f));
    Scale(loud, 0.5f);
    Distort(loud, 5.0f);
    EXPECT_NEAR(Peak(loud), 0.5f, 1e-4f);  // shape changes, level stays
}

}  // namespace
}  // namespace qb::synth
