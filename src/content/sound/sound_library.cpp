#include "content/sound/sound_library.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/sound/effects.h"
#include "content/sound/filter.h"
#include "content/sound/signal.h"
#include "content/sound/sound_measures.h"
#include "content/sound/sound_recipe.h"
#include "platform/audio/audio_math.h"
#include "platform/core/log.h"

namespace qb {
namespace {

// Every recipe family, in the order Names() lists them.
std::array<std::span<const NamedSoundRecipe>, 9> Families() {
    return {ImpactSoundRecipes(),           WeaponSoundRecipes(),
            InterfaceSoundRecipes(),        FireSoundRecipes(),
            BallisticSoundRecipes(),        GunMechanicsSoundRecipes(),
            SpecialExplosiveSoundRecipes(), BladeSoundRecipes(),
            MedicineSoundRecipes()};
}

const NamedSoundRecipe* FindRecipe(std::string_view name) {
    for (auto family : Families()) {
        for (const auto& recipe : family) {
            if (recipe.name == name) return &recipe;
        }
    }
    return nullptr;
}

// FNV-1a: a stable hash, so a sound's seed does not depend on the standard library.
uint64_t HashName(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The same clean-up and levelling for every sound: nothing under 50 Hz (a small speaker only
// turns it into distortion and it eats the limiter's headroom), no click at either end of a
// one-shot, no trailing near-silence, and the group's loudness under a -1 dBFS ceiling. A loop
// keeps its seam: it is filtered round its wrap and never faded or limited.
void Finish(synth::Samples& samples, const NamedSoundRecipe& recipe) {
    for (float& s : samples) {
        if (!std::isfinite(s)) s = 0.0f;
    }
    const bool loop = recipe.group == SoundGroup::Loop;
    const float target = SoundLibrary::LoudnessTarget(recipe.group) + recipe.gainDecibels;
    const float ceiling = DecibelsToLinear(SoundLibrary::kPeakDecibels);
    if (loop) {
        synth::FilterLoop(samples, synth::FilterType::HighPass, 50.0f);
        synth::Scale(samples, DecibelsToLinear(target - synth::MomentaryLoudness(samples)));
        if (synth::Peak(samples) > ceiling) synth::Scale(samples, ceiling / synth::Peak(samples));
        return;
    }
    synth::Filter(samples, synth::FilterType::HighPass, 50.0f);
    synth::TrimTail(samples, 60.0f);
    synth::FadeIn(samples, 0.0005f);
    synth::FadeOut(samples, std::min(0.012f, synth::Seconds(samples.size()) * 0.2f));
    // Limiting takes some loudness away, so further rounds make the shortfall up; a sound
    // made of one sharp click cannot be made loud without flattening it, so the rounds stop.
    for (int round = 0; round < 6 && synth::Peak(samples) > 0.0f; ++round) {
        const float missing = target - synth::MomentaryLoudness(samples);
        if (std::fabs(missing) < 0.1f) break;
        synth::Scale(samples, DecibelsToLinear(missing));
        synth::Limit(samples, SoundLibrary::kPeakDecibels, 0.03f);
    }
    synth::Limit(samples, SoundLibrary::kPeakDecibels, 0.03f);
}

const std::vector<AudioClip> kNoClips;

}  // namespace

SoundLibrary::SoundLibrary(uint64_t seed, int variations)
    : seed_(seed), variations_(std::max(1, variations)) {}

std::vector<std::string_view> SoundLibrary::Names() {
    std::vector<std::string_view> names;
    for (auto family : Families()) {
        for (const auto& recipe : family) names.push_back(recipe.name);
    }
    return names;
}

float SoundLibrary::LoudnessTarget(SoundGroup group) {
    switch (group) {
        case SoundGroup::Explosion:
            return -9.0f;
        case SoundGroup::Gun:
            return -12.0f;
        case SoundGroup::HardImpact:
            return -16.0f;
        case SoundGroup::SoftImpact:
            return -21.5f;
        case SoundGroup::Effect:
            return -21.0f;
        case SoundGroup::Loop:
            return -25.0f;
        case SoundGroup::Interface:
            return -29.0f;
    }
    return -21.0f;
}

SoundGroup SoundLibrary::GroupOf(std::string_view name) {
    const NamedSoundRecipe* recipe = FindRecipe(name);
    return recipe ? recipe->group : SoundGroup::Effect;
}

bool SoundLibrary::Has(std::string_view name) {
    return FindRecipe(name) != nullptr;
}

std::string_view SoundLibrary::ImpactName(SoundMaterial material, ImpactStrength strength) {
    static constexpr std::string_view kNames[7][2] = {
        {"impact_wood_soft", "impact_wood_hard"},       {"impact_metal_soft", "impact_metal_hard"},
        {"impact_glass_soft", "impact_glass_hard"},     {"impact_flesh_soft", "impact_flesh_hard"},
        {"impact_plastic_soft", "impact_plastic_hard"}, {"impact_stone_soft", "impact_stone_hard"},
        {"impact_cloth_soft", "impact_cloth_hard"},
    };
    return kNames[static_cast<size_t>(material)][strength == ImpactStrength::Hard ? 1 : 0];
}

AudioClip SoundLibrary::Synthesize(std::string_view name, uint64_t seed) {
    const NamedSoundRecipe* recipe = FindRecipe(name);
    if (!recipe) {
        Log::Warning("[sound] no sound named '" + std::string(name) + "'");
        return {};
    }
    Random random(seed);
    synth::Samples samples = recipe->make(random);
    Finish(samples, *recipe);
    return AudioClip::FromSamples(std::move(samples), 1, synth::kSampleRate, std::string(name));
}

const std::vector<AudioClip>& SoundLibrary::Variations(std::string_view name) {
    if (auto it = made_.find(name); it != made_.end()) return it->second;
    if (!Has(name)) {
        Log::Warning("[sound] no sound named '" + std::string(name) + "'");
        return kNoClips;
    }
    std::vector<AudioClip> clips;
    const uint64_t base = HashName(name) ^ (seed_ * 0x9E3779B97F4A7C15ull);
    for (int v = 0; v < variations_; ++v) {
        clips.push_back(Synthesize(name, base + static_cast<uint64_t>(v) * 0xD1B54A32D192ED03ull));
    }
    return made_.emplace(std::string(name), std::move(clips)).first->second;
}

AudioClip SoundLibrary::Get(std::string_view name, int variation) {
    const auto& clips = Variations(name);
    if (clips.empty()) return {};
    int count = static_cast<int>(clips.size());
    return clips[static_cast<size_t>(((variation % count) + count) % count)];
}

AudioClip SoundLibrary::Pick(std::string_view name, Random& random) {
    return Get(name, random.Range(0, variations_));
}

}  // namespace qb
