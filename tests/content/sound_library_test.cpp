// The game's sound library: every sound is clean (finite, under the -1 dBFS ceiling, quiet
// edges or a seamless loop), fits its use in length, sits in the loudness order of its group,
// is the same for the same seed, has variations that really differ, and keeps the character
// of its material, with its body where a small speaker can play it.
#include "content/sound/sound_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/sound_measures.h"
#include "platform/audio/audio_math.h"
#include "platform/core/log.h"

namespace qb {
namespace {

std::vector<float> SamplesOf(const AudioClip& clip) {
    auto s = clip.floatSamples();
    return {s.begin(), s.end()};
}

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// How much of a sound's energy is high-frequency: RMS of the first difference over RMS.
double Brightness(const std::vector<float>& s) {
    std::vector<float> diff(s.size() > 1 ? s.size() - 1 : 0);
    for (size_t i = 0; i + 1 < s.size(); ++i) diff[i] = s[i + 1] - s[i];
    return Rms(diff) / std::max(1e-9, Rms(s));
}

// Share of the energy after the first 0.1 s: how long it rings.
double TailShare(const std::vector<float>& s) {
    const auto cut = static_cast<std::ptrdiff_t>(std::min(s.size(), size_t{4410}));
    std::vector<float> tail(s.begin() + cut, s.end());
    double tailEnergy = Rms(tail) * Rms(tail) * static_cast<double>(tail.size());
    return tailEnergy / std::max(1e-12, Rms(s) * Rms(s) * static_cast<double>(s.size()));
}

class SoundLibraryTest : public ::testing::Test {
  protected:
    static SoundLibrary& Library() {
        static SoundLibrary library;  // built once: making every sound takes a moment
        return library;
    }
};

TEST_F(SoundLibraryTest, EverySoundIsCleanAndUnderTheCeiling) {
    const float ceiling = DecibelsToLinear(SoundLibrary::kPeakDecibels);
    for (std::string_view name : SoundLibrary::Names()) {
        const auto& clips = Library().Variations(name);
        ASSERT_EQ(clips.size(), static_cast<size_t>(SoundLibrary::kDefaultVariations)) << name;
        const bool loop = SoundLibrary::GroupOf(name) == SoundGroup::Loop;
        for (const AudioClip& clip : clips) {
            ASSERT_TRUE(clip.IsValid()) << name;
            EXPECT_EQ(clip.channels(), 1) << name;
            EXPECT_EQ(clip.sampleRate(), 44100) << name;
            std::vector<float> s = SamplesOf(clip);
            float peak = 0;
            double sum = 0;
            for (float v : s) {
                ASSERT_TRUE(std::isfinite(v)) << name;
                peak = std::max(peak, std::fabs(v));
                sum += v;
            }
            EXPECT_LE(peak, ceiling + 1e-6f) << name;
            EXPECT_GT(peak, 0.01f) << name;
            EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01) << name << " has DC";
            if (loop) continue;  // a loop's edges are its seam, checked below
            EXPECT_LT(std::fabs(s.front()), 0.05f) << name << " starts with a click";
            EXPECT_LT(std::fabs(s.back()), 0.005f) << name << " ends with a click";
            // No trailing near-silence: the last 20 ms still hold something above -60 dB.
            double tail = 0;
            for (size_t i = s.size() - std::min(s.size(), synth::Frames(0.02f)); i < s.size(); ++i)
                tail = std::max(tail, static_cast<double>(std::fabs(s[i])));
            EXPECT_GT(tail, peak * 1e-3) << name << " ends in silence";
        }
    }
}

// The hierarchy the player hears: each group is louder than the next, by its mean loudness,
// and no sound of a quieter group is louder than the loudest sound of the group above.
TEST_F(SoundLibraryTest, GroupsKeepTheirLoudnessOrder) {
    const SoundGroup order[] = {SoundGroup::Explosion,  SoundGroup::Gun,  SoundGroup::HardImpact,
                                SoundGroup::SoftImpact, SoundGroup::Loop, SoundGroup::Interface};
    std::map<SoundGroup, std::vector<float>> loudness;
    for (std::string_view name : SoundLibrary::Names()) {
        for (const AudioClip& clip : Library().Variations(name))
            loudness[SoundLibrary::GroupOf(name)].push_back(
                synth::MomentaryLoudness(SamplesOf(clip)));
    }
    auto mean = [&](SoundGroup g) {
        double total = 0;
        for (float l : loudness[g]) total += l;
        return total / static_cast<double>(loudness[g].size());
    };
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        ASSERT_FALSE(loudness[order[i]].empty());
        EXPECT_GT(mean(order[i]), mean(order[i + 1]) + 1.5) << "group " << i;
        EXPECT_GT(*std::max_element(loudness[order[i]].begin(), loudness[order[i]].end()),
                  *std::max_element(loudness[order[i + 1]].begin(), loudness[order[i + 1]].end()))
            << "group " << i;
    }
    // Loops and the interface sit well under the effects.
    EXPECT_GT(mean(SoundGroup::SoftImpact), mean(SoundGroup::Loop) + 3);

    // Every material: its soft hit is 4 to 7 dB under its hard hit.
    for (auto material :
         {SoundMaterial::Wood, SoundMaterial::Metal, SoundMaterial::Glass, SoundMaterial::Flesh,
          SoundMaterial::Plastic, SoundMaterial::Stone, SoundMaterial::Cloth}) {
        auto level = [&](ImpactStrength strength) {
            double total = 0;
            const auto& clips = Library().Variations(SoundLibrary::ImpactName(material, strength));
            for (const AudioClip& clip : clips) total += synth::MomentaryLoudness(SamplesOf(clip));
            return total / static_cast<double>(clips.size());
        };
        double drop = level(ImpactStrength::Hard) - level(ImpactStrength::Soft);
        EXPECT_GT(drop, 4.0) << SoundLibrary::ImpactName(material, ImpactStrength::Hard);
        EXPECT_LT(drop, 7.0) << SoundLibrary::ImpactName(material, ImpactStrength::Hard);
    }
}

TEST_F(SoundLibraryTest, LengthsFitTheirUse) {
    struct Rule {
        std::string_view prefix;
        float minSeconds, maxSeconds;
    };
    const Rule rules[] = {
        {"impact_", 0.1f, 0.6f},         {"glass_shatter", 0.5f, 0.9f},
        {"explosion", 2.0f, 3.2f},       {"gun_", 0.6f, 1.5f},
        {"click_", 0.01f, 0.15f},        {"ui_", 0.05f, 0.4f},
        {"whoosh", 0.3f, 0.8f},          {"spawn_pop", 0.05f, 0.3f},
        {"fire_crackle", 2.0f, 3.0f},    {"extinguisher_hiss", 1.2f, 1.8f},
        {"wood_break", 0.3f, 0.9f},      {"pottery_break", 0.3f, 0.8f},
        {"fruit_tear", 0.3f, 0.6f},      {"extinguisher_st", 0.1f, 0.4f},
        {"crossbow_", 0.3f, 1.0f},       {"launcher_", 0.3f, 1.2f},
        {"reload_", 0.15f, 0.8f},        {"attach_click", 0.03f, 0.15f},
        {"laser_toggle", 0.03f, 0.1f},   {"explosion_small", 1.5f, 2.0f},
        {"explosion_large", 3.3f, 4.2f}, {"firework_whistle", 1.5f, 2.5f},
        {"grenade_arm", 0.1f, 0.4f},     {"smoke_hiss", 1.2f, 1.8f},
        {"stab_", 0.1f, 0.5f},           {"slice_", 0.15f, 0.5f},
        {"syringe_inject", 0.2f, 0.5f},
    };
    for (std::string_view name : SoundLibrary::Names()) {
        const Rule* rule = nullptr;
        for (const auto& r : rules)
            if (name.starts_with(r.prefix)) rule = &r;
        ASSERT_NE(rule, nullptr) << name << " has no length rule";
        for (const AudioClip& clip : Library().Variations(name)) {
            EXPECT_GE(clip.length(), rule->minSeconds) << name;
            EXPECT_LE(clip.length(), rule->maxSeconds) << name;
        }
    }
}

TEST_F(SoundLibraryTest, SameSeedSameSamplesOtherSeedOtherSamples) {
    // Variation seeds depend on the library seed and the index only, so smaller libraries
    // (quicker to build) must agree with the full one.
    SoundLibrary again(1, 2), other(2, 2);
    for (std::string_view name : SoundLibrary::Names()) {
        EXPECT_EQ(SamplesOf(SoundLibrary::Synthesize(name, 42)),
                  SamplesOf(SoundLibrary::Synthesize(name, 42)))
            << name;
        EXPECT_EQ(SamplesOf(again.Get(name, 1)), SamplesOf(Library().Get(name, 1))) << name;
        EXPECT_NE(SamplesOf(other.Get(name, 1)), SamplesOf(Library().Get(name, 1))) << name;
    }
}

TEST_F(SoundLibraryTest, VariationsAudiblyDiffer) {
    for (std::string_view name : SoundLibrary::Names()) {
        const auto& clips = Library().Variations(name);
        for (size_t a = 0; a < clips.size(); ++a) {
            for (size_t b = a + 1; b < clips.size(); ++b) {
                std::vector<float> x = SamplesOf(clips[a]), y = SamplesOf(clips[b]);
                y.resize(x.size(), 0.0f);
                std::vector<float> diff(x.size());
                for (size_t i = 0; i < x.size(); ++i) diff[i] = x[i] - y[i];
                // A difference as loud as a tenth of the sound itself is clearly heard.
                EXPECT_GT(Rms(diff), 0.1 * Rms(x)) << name << " variations " << a << ", " << b;
            }
        }
    }
}

TEST_F(SoundLibraryTest, MaterialsKeepTheirCharacter) {
    auto mean = [&](std::string_view name, double (*measure)(const std::vector<float>&)) {
        double total = 0;
        for (const AudioClip& clip : Library().Variations(name)) total += measure(SamplesOf(clip));
        return total / SoundLibrary::kDefaultVariations;
    };
    // A hard hit is brighter than a soft one, for every material.
    for (auto material :
         {SoundMaterial::Wood, SoundMaterial::Metal, SoundMaterial::Glass, SoundMaterial::Flesh,
          SoundMaterial::Plastic, SoundMaterial::Stone, SoundMaterial::Cloth}) {
        std::string_view soft = SoundLibrary::ImpactName(material, ImpactStrength::Soft);
        std::string_view hard = SoundLibrary::ImpactName(material, ImpactStrength::Hard);
        ASSERT_TRUE(SoundLibrary::Has(soft) && SoundLibrary::Has(hard));
        EXPECT_GT(mean(hard, Brightness), mean(soft, Brightness)) << hard;
    }
    // Metal rings on where wood and stone knock and stop; glass is the brightest solid.
    EXPECT_GT(mean("impact_metal_hard", TailShare), 4 * mean("impact_wood_hard", TailShare));
    EXPECT_GT(mean("impact_metal_hard", TailShare), 4 * mean("impact_stone_hard", TailShare));
    for (std::string_view duller : {"impact_wood_hard", "impact_stone_hard", "impact_flesh_hard",
                                    "impact_cloth_hard", "impact_metal_hard"}) {
        EXPECT_GT(mean("impact_glass_hard", Brightness), mean(duller, Brightness)) << duller;
    }
}

// Impacts and breakage keep most of their energy above 300 Hz, so a phone-sized speaker that
// plays nothing under 250 Hz loses little of them.
TEST_F(SoundLibraryTest, ImpactsLiveWhereASmallSpeakerPlays) {
    for (std::string_view name : SoundLibrary::Names()) {
        const SoundGroup group = SoundLibrary::GroupOf(name);
        if (group != SoundGroup::HardImpact && group != SoundGroup::SoftImpact) continue;
        double high = 0, loss = 0;
        const auto& clips = Library().Variations(name);
        for (const AudioClip& clip : clips) {
            high += synth::BandShare(SamplesOf(clip), 300.0f, 30000.0f);
            loss += synth::PhoneSpeakerLoss(SamplesOf(clip));
        }
        EXPECT_GT(high / static_cast<double>(clips.size()), 0.4) << name;
        EXPECT_LT(loss / static_cast<double>(clips.size()), 5.0) << name;
    }
    // The blast and the fire roar too, less strictly: their weight is meant to be low.
    for (std::string_view name :
         {"explosion", "explosion_small", "explosion_large", "fire_crackle"}) {
        for (const AudioClip& clip : Library().Variations(name))
            EXPECT_LT(synth::PhoneSpeakerLoss(SamplesOf(clip)), 6.0f) << name;
    }
}

// A loop runs on through its wrap: no dip in level and no jump in the waveform there.
TEST_F(SoundLibraryTest, LoopsHaveNoSeam) {
    int loops = 0;
    for (std::string_view name : SoundLibrary::Names()) {
        if (SoundLibrary::GroupOf(name) != SoundGroup::Loop) continue;
        ++loops;
        for (const AudioClip& clip : Library().Variations(name)) {
            std::vector<float> s = SamplesOf(clip);
            // A 4 ms window of noise may fall a few dB under the median by chance; an edge
            // fade takes it down by 15 dB and more.
            EXPECT_LT(synth::SeamDip(s), 8.0f) << name;
            EXPECT_LT(synth::SeamJump(s), 4.0f) << name;
        }
    }
    EXPECT_GE(loops, 2);
}

// A shot and a blast start with their crack: the highest sample within a few milliseconds and
// much of the first 10 ms above 2 kHz; and they ring out over an outdoor tail.
TEST_F(SoundLibraryTest, ShotsCrackFirstAndRingOut) {
    for (std::string_view name :
         {"gun_pistol", "gun_shotgun", "gun_rifle", "gun_revolver", "gun_sniper", "gun_smg",
          "explosion", "explosion_small", "explosion_large"}) {
        for (const AudioClip& clip : Library().Variations(name)) {
            std::vector<float> s = SamplesOf(clip);
            EXPECT_LT(synth::RiseTime(s), 0.004f) << name;
            EXPECT_GT(synth::BandShare(s, 2000.0f, 30000.0f, 0.0f, 0.01f), 0.3f) << name;
            // Still audible (above -50 dB of the peak) half a second in.
            std::vector<float> late(s.begin() + synth::Frames(0.5f),
                                    s.begin() + synth::Frames(0.6f));
            EXPECT_GT(synth::Peak(late), synth::Peak(s) * 0.003f) << name;
        }
    }
}

// A gun's action is heard as separate parts meeting, not one smear: a reload has at least two
// clacks (back and home, out and shut) well apart, each rising out of a quieter gap.
TEST_F(SoundLibraryTest, ReloadsAreSeparateClacks) {
    for (std::string_view name :
         {"reload_slide", "reload_cylinder", "reload_pump", "reload_bolt"}) {
        for (const AudioClip& clip : Library().Variations(name)) {
            std::vector<float> s = SamplesOf(clip);
            const float peak = synth::Peak(s);
            const size_t window = synth::Frames(0.005f);
            int clacks = 0;
            bool quiet = true;
            double lastClack = -1;
            for (size_t start = 0; start + window <= s.size(); start += window) {
                float level = 0;
                for (size_t i = start; i < start + window; ++i)
                    level = std::max(level, std::fabs(s[i]));
                const double at = synth::Seconds(start);
                if (quiet && level > 0.5f * peak && (lastClack < 0 || at - lastClack > 0.05)) {
                    ++clacks;
                    lastClack = at;
                    quiet = false;
                } else if (level < 0.25f * peak) {
                    quiet = true;
                }
            }
            EXPECT_GE(clacks, 2) << name;
        }
    }
}

TEST_F(SoundLibraryTest, UnknownNamesGiveNothingAndSayWhy) {
    std::vector<std::string> lines;
    int id = Log::Subscribe([&](LogLevel, const std::string& line) { lines.push_back(line); });
    SoundLibrary library;
    EXPECT_TRUE(library.Variations("impact_cheese_hard").empty());
    EXPECT_FALSE(library.Get("impact_cheese_hard").IsValid());
    EXPECT_FALSE(SoundLibrary::Synthesize("", 1).IsValid());
    Log::Unsubscribe(id);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("[sound]"), std::string::npos);

    // Indices wrap, and a pick is one of the variations.
    EXPECT_EQ(library.Get("ui_tap", 5), library.Get("ui_tap", 1));
    EXPECT_EQ(library.Get("ui_tap", -1), library.Get("ui_tap", 3));
    Random random(7);
    AudioClip picked = library.Pick("ui_tap", random);
    const auto& all = library.Variations("ui_tap");
    EXPECT_NE(std::find(all.begin(), all.end(), picked), all.end());
}

}  // namespace
}  // namespace qb
