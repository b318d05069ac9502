// The game's sound library: every sound is clean (finite, no clipping, -1 dBFS peak, quiet
// edges), fits its use in length, is the same for the same seed, has variations that really
// differ, and keeps the character of its material.
#include "content/sound/sound_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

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

// Share of the energy in the second half of the sound: how long it rings.
double TailShare(const std::vector<float>& s) {
    std::vector<float> tail(s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2), s.end());
    return Rms(tail) * Rms(tail) * 0.5 / std::max(1e-12, Rms(s) * Rms(s));
}

class SoundLibraryTest : public ::testing::Test {
  protected:
    static SoundLibrary& Library() {
        static SoundLibrary library;  // built once: making every sound takes a moment
        return library;
    }
};

TEST_F(SoundLibraryTest, EverySoundIsCleanAndNormalised) {
    const float target = DecibelsToLinear(SoundLibrary::kPeakDecibels);
    for (std::string_view name : SoundLibrary::Names()) {
        const auto& clips = Library().Variations(name);
        ASSERT_EQ(clips.size(), static_cast<size_t>(SoundLibrary::kDefaultVariations)) << name;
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
            EXPECT_NEAR(peak, target, 1e-3f) << name;
            EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01) << name << " has DC";
            EXPECT_LT(std::fabs(s.front()), 0.05f) << name << " starts with a click";
            EXPECT_LT(std::fabs(s.back()), 0.005f) << name << " ends with a click";
        }
    }
}

TEST_F(SoundLibraryTest, LengthsFitTheirUse) {
    struct Rule {
        std::string_view prefix;
        float minSeconds, maxSeconds;
    };
    const Rule rules[] = {
        {"impact_", 0.1f, 0.6f},      {"glass_shatter", 0.5f, 0.9f},
        {"explosion", 1.5f, 3.0f},    {"gun_", 0.3f, 1.0f},
        {"click_", 0.04f, 0.15f},     {"ui_", 0.05f, 0.4f},
        {"whoosh", 0.3f, 0.8f},       {"spawn_pop", 0.05f, 0.3f},
        {"fire_crackle", 2.0f, 3.0f}, {"extinguisher_hiss", 1.2f, 1.8f},
        {"wood_break", 0.5f, 0.9f},   {"pottery_break", 0.4f, 0.8f},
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
