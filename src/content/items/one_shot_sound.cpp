// One-shot sound objects; see one_shot_sound.h.
#include "content/items/one_shot_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "world/global_vars.h"
#include "world/local_audio_source.h"

namespace qb {

void OneShotSound::Play() {
    // With no clips there is no valid index to draw, so nothing is created.
    if (clips.empty()) return;
    const AudioClip& clip =
        clips[static_cast<size_t>(scene().random().Range(0, static_cast<int>(clips.size())))];
    // No parent is given, so the holder stays in the scene when this object is destroyed.
    GameObject& holder = scene().CreateObject(gameObject().name + " Sound");
    holder.transform().SetPosition(transform().position());
    auto& source = holder.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.volume = volume;
    // Without a GlobalVars instance the sound goes to the plain effects group.
    source.outputGroup =
        GlobalVars::Instance ? GlobalVars::Instance->effectsMixerGroup : AudioGroup::Effects;
    source.SetClip(clip);
    source.Play();
    holder.AddComponent<LocalAudioSource>().audioSource = &source;
}

}  // namespace qb
