// The effect templates of the special explosives: the flashbang's white flash, the nail and
// the puff of metal dust it leaves, the firework's coloured burst, and the nuclear blast's huge
// fireball and its growing shockwave (the mines use the bombs' own blasts, blast_effects.h). Every
// effect but the nail and the shockwave is a burst that removes itself when its last particle is
// gone.
#pragma once

namespace qb {

inline constexpr const char* kFlashbangFlash = "effect/flashbang flash";
inline constexpr const char* kNailTemplate = "effect/grenade nail";
inline constexpr const char* kNailBurst = "effect/nail burst";
inline constexpr const char* kFireworkBurst = "effect/firework burst";
inline constexpr const char* kNuclearFireball = "effect/nuclear fireball";
inline constexpr const char* kNuclearShockwave = "effect/nuclear shockwave";

// Registers every template above; calling it again re-registers the same.
void RegisterExplosiveEffectTemplates();

}  // namespace qb
