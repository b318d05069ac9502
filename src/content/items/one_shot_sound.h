// OneShotSound: plays one of its clips as a sound object of its own, at the object's position,
// that removes itself when the sound has ended (LocalAudioSource). An item uses it for a sound
// that must outlive what made it, like the fanfare of a gift box opening. Bind Play to an
// event in the template; a clone's binding points at the clone.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace qb {

class OneShotSound : public Component {
    QB_COMPONENT(OneShotSound)
  public:
    OneShotSound() = default;

    std::vector<AudioClip> clips;  // one is chosen at random per play
    float volume = 1;

    void Play();
};

}  // namespace qb
