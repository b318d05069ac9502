#include "world/massive_sound_fix.h"

namespace qb {

MassiveSoundFix::MassiveSoundFix() {
    RegisterMethod("ResetClip", &MassiveSoundFix::ResetClip);
}

void MassiveSoundFix::SetAudioClip(const AudioClip& clip) {
    isPlaying = true;
    CancelInvoke("ResetClip");
    Invoke("ResetClip", clip.length());
}

void MassiveSoundFix::ResetClip() {
    isPlaying = false;
}

}  // namespace qb
