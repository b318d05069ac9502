// GunPartSounds: the sounds of a clip-on gun part, bound to its attachment and switch events:
// a snap when it is fitted, a looser click when it comes off, a small click when its switch is
// pressed. An ammunition box fitted to a gun also has the gun work its action (the gun's reload
// sound), as loading fresh rounds does.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class WeaponAttachmentBehaviour;

class GunPartSounds : public Component {
    QB_COMPONENT(GunPartSounds)
  public:
    GunPartSounds() = default;

    AudioClip fitted;                           // played by Fitted
    AudioClip freed;                            // played by Freed
    AudioClip switched;                         // played by Switched
    bool reloadsGun = false;                    // Fitted also plays the gun's reload sound
    Ref<WeaponAttachmentBehaviour> attachment;  // found on the same object when left empty

    void Fitted();
    void Freed();
    void Switched();

    void Awake() override;
};

}  // namespace qb
