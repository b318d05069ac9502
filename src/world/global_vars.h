// GlobalVars: scene-wide values every object shares. Today that is the mixer group all object
// sounds play through; its pitch follows the world clock ("EffectsPitch").
#pragma once

#include "platform/audio/audio_mixer.h"
#include "platform/core/scene_service.h"

namespace qb {

class GlobalVars : public SceneService<GlobalVars> {
    QB_COMPONENT(GlobalVars)
  public:
    GlobalVars() = default;

    // --- Template settings (not saved) ---
    AudioGroup effectsMixerGroup = AudioGroup::Effects;
};

}  // namespace qb
