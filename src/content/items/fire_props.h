// What makes props flammable and breakable, and the effect and debris templates they use: the
// shared flame (FireDamage::kDefaultFirePrefab), the glass, wood and porcelain bursts a broken
// prop throws off, and the pieces each breakable prop leaves behind.
#pragma once

#include <string>
#include <vector>

#include "content/sound/sound_library.h"
#include "platform/core/game_object.h"

namespace qb {

inline const std::string kGlassBurstTemplate = "Effect/Glass Burst";
inline const std::string kWoodDustTemplate = "Effect/Wood Dust";
inline const std::string kPorcelainDustTemplate = "Effect/Porcelain Dust";
inline const std::string kMelonBurstTemplate = "Effect/Melon Burst";
inline const std::string kGlassPaneDebris = "Debris/Glass Pane";
inline const std::string kVaseDebris = "Debris/Vase";
inline const std::string kCrateDebris = "Debris/Wooden Crate";
inline const std::string kCrateBurntDebris = "Debris/Wooden Crate Burnt";

// Makes a wooden object burn: FireDamage that goes out when burnt down, and a
// BurnableBehaviour that dissolves its sprite into a charred copy in `burnSeconds`.
void AddWoodFire(GameObject& object, float burnSeconds = 10.0f);

struct BreakableSettings {
    float strength = 2000;  // impulse that breaks it at once
    float health = 100;     // destruction health for shots and blows
    std::string debris;
    std::string burntDebris;
    std::string particle;  // the same effect whatever the Gore setting: props hold no juice
    std::string sound;     // a sound library name
};
// Makes the object break into its debris with its sound and effect.
void AddBreakable(GameObject& object, const BreakableSettings& settings);

// Registers the flame, the burst effects and the debris templates. Call once at start-up.
void RegisterFirePropTemplates();

}  // namespace qb
