// MassiveSoundFix: lets an object play only one collision sound at a time (chains, piles).
// SetAudioClip marks a sound as playing for the clip's length in game time; while marked,
// the object's PhysicalBehaviour plays no further collision sound.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace qb {

class MassiveSoundFix : public Component {
    QB_COMPONENT(MassiveSoundFix)
  public:
    MassiveSoundFix();

    // --- Runtime (rebuilt on load, never copied) ---
    bool isPlaying = false;

    // Marks `clip` as playing until its length in seconds of game time has passed.
    void SetAudioClip(const AudioClip& clip);
    void ResetClip();
};

}  // namespace qb
