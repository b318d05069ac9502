// LocalAudioSource: a one-shot sound object. It destroys its object as soon as its source has
// stopped playing.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class LocalAudioSource : public Component {
    QB_COMPONENT(LocalAudioSource)
  public:
    LocalAudioSource() = default;

    // --- Template settings (not saved) ---
    Ref<AudioSource> audioSource;

    void Update() override;
};

}  // namespace qb
