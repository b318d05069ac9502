// MassiveSoundFix: keeps an object that touches many things at once (chains, piles) from
// firing a burst of collision sounds. SetAudioClip marks a sound as just played for a short
// cooldown in game time; while marked, the object's PhysicalBehaviour plays no further
// collision sound. The cooldown is far shorter than a clip, so an object that rattles still
// sounds each of its hits.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace qb {

class MassiveSoundFix : public Component {
    QB_COMPONENT(MassiveSoundFix)
  public:
    static constexpr float kCooldownSeconds = 0.06f;  // game time

    MassiveSoundFix();

    // --- Runtime (rebuilt on load, never copied) ---
    bool isPlaying = false;

    // Marks `clip` as just played, for kCooldownSeconds (or the clip's length, if shorter).
    void SetAudioClip(const AudioClip& clip);
    void ResetClip();
};

}  // namespace qb
