/*
 * Raises a flag that a delayed call, registered by name, lowers again.
 */
#include "world/massive_sound_fix.h"

#include <algorithm>

namespace qb {

MassiveSoundFix::MassiveSoundFix() {
    RegisterMethod("ResetClip", &MassiveSoundFix::ResetClip);
}

void MassiveSoundFix::SetAudioClip(const AudioClip& clip) {
    isPlaying = true;
    // Without this, a reset still pending from an earlier clip would cut the new cooldown short.
    CancelInvoke("ResetClip");
    Invoke("ResetClip", std::min(kCooldownSeconds, clip.length()));
}

void MassiveSoundFix::ResetClip() {
    isPlaying = false;
}

}  // namespace qb
