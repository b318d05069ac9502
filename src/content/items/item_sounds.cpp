// Item sounds; see item_sounds.h.
#include "content/items/item_sounds.h"

namespace qb {
namespace {

// Lookups by name go to one library, constructed on first use; the impact functions derive the
// name from material and strength, then return copies of the clips.
SoundLibrary& Library() {
    static SoundLibrary library;
    return library;
}

}  // namespace

const std::vector<AudioClip>& NamedSounds(std::string_view name) {
    return Library().Variations(name);
}

AudioClip NextVariation(std::string_view name) {
    static int next = 0;
    const auto& clips = NamedSounds(name);
    // An empty list would make the modulo below divide by zero.
    if (clips.empty()) return {};
    // All names share the counter: at 5, a name with 3 clips gives index 2.
    return clips[static_cast<size_t>(next++ % static_cast<int>(clips.size()))];
}

std::vector<AudioClip> CollisionSounds(const ItemSoundSet& sounds) {
    return NamedSounds(SoundLibrary::ImpactName(sounds.material, sounds.strength));
}

std::vector<AudioClip> BulletHitSounds(SoundMaterial material) {
    return NamedSounds(SoundLibrary::ImpactName(material, ImpactStrength::Hard));
}

}  // namespace qb
