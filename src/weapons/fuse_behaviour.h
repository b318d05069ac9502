// FuseBehaviour: a fuse that is spent the moment it is lit. Interact() puts a copy of its effect
// template where the fuse is, plays its sound there and removes the fuse object.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace qb {

class FuseBehaviour : public Component {
    QB_COMPONENT(FuseBehaviour)
  public:
    FuseBehaviour() = default;

    // --- Template settings (not saved) ---
    std::string particlePrefab;  // effect template; may be empty
    AudioClip sound;

    void Interact();
};

}  // namespace qb
