// A sound recipe: a function that builds one sound from a seeded random source. The seed picks
// the variation, so every recipe draws its small changes of pitch, decay and timbre from it and
// the same seed always gives the same samples. Recipes leave level and edges to the library,
// which brings every sound to its group's loudness (plus the recipe's own gain) and cleans it
// up the same way; a loop recipe makes its end run on into its start, and the library keeps
// that seam intact.
#pragma once

#include <span>
#include <string_view>

#include "content/sound/signal.h"
#include "content/sound/sound_library.h"
#include "platform/core/random.h"

namespace qb {

using SoundRecipe = synth::Samples (*)(Random& random);

struct NamedSoundRecipe {
    std::string_view name;
    SoundRecipe make;
    SoundGroup group;
    float gainDecibels = 0.0f;  // on top of the group's loudness target
};

// The recipe families, each in its own file.
std::span<const NamedSoundRecipe> ImpactSoundRecipes();            // impact_sounds.cpp
std::span<const NamedSoundRecipe> WeaponSoundRecipes();            // weapon_sounds.cpp
std::span<const NamedSoundRecipe> InterfaceSoundRecipes();         // interface_sounds.cpp
std::span<const NamedSoundRecipe> FireSoundRecipes();              // fire_sounds.cpp
std::span<const NamedSoundRecipe> BallisticSoundRecipes();         // ballistic_sounds.cpp
std::span<const NamedSoundRecipe> GunMechanicsSoundRecipes();      // gun_mechanics_sounds.cpp
std::span<const NamedSoundRecipe> SpecialExplosiveSoundRecipes();  // special_explosive_sounds.cpp
std::span<const NamedSoundRecipe> BladeSoundRecipes();             // blade_sounds.cpp
std::span<const NamedSoundRecipe> MedicineSoundRecipes();          // medicine_sounds.cpp

// A factor within 1 +/- amount, for "about this much" parameters.
inline float Vary(Random& random, float amount) {
    return 1.0f + random.Range(-amount, amount);
}

}  // namespace qb
