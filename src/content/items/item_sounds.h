// The sounds items make, taken from the game's sound library: the collision sounds of a
// material at a strength (every variation, so a pile of crates never repeats one exactly), the
// sharper sounds a bullet hit makes, and any named sound. One library serves the whole run;
// sounds are synthesised the first time an item asks for them.
#pragma once

#include <string_view>
#include <vector>

#include "content/sound/sound_library.h"
#include "platform/audio/audio_clip.h"

namespace qb {

struct ItemSoundSet {
    SoundMaterial material = SoundMaterial::Wood;
    ImpactStrength strength = ImpactStrength::Soft;
};

// Every variation of the material's impact at that strength.
std::vector<AudioClip> CollisionSounds(const ItemSoundSet& sounds);
// What a bullet striking the material sounds like: its hard impacts.
std::vector<AudioClip> BulletHitSounds(SoundMaterial material);
// Every variation of a named sound (see sound_library.h for the names).
const std::vector<AudioClip>& NamedSounds(std::string_view name);
// One variation of a named sound, the next one each call (round the variations), for sources
// built by templates: two fires side by side then play different loops. It draws nothing from
// the scene's random source, whose sequence the world's own draws follow.
AudioClip NextVariation(std::string_view name);

}  // namespace qb
