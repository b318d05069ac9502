#include "common/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace qb {

void AudioManager::OnServiceAwake() {
    AudioSource* own = gameObject().GetComponent<AudioSource>();
    if (!own) {
        own = &gameObject().AddComponent<AudioSource>();
        own->outputGroup = AudioGroup::UI;
        own->spatialBlend = 0.0f;  // a click is heard the same wherever the camera is
    }
    audioSource = own;
}

void AudioManager::SpawnSource(Vec3 position, const AudioClip& sound) {
    AudioManager* manager = Instance;
    if (!manager || !sound.IsValid()) return;
    manager->scene().System<AudioSystem>().PlayClipAtPoint(sound, position.xy(),
                                                           manager->sourcePrefab);
}

void AudioManager::PlayClickSound() {
    if (AudioSource* own = audioSource.Get()) own->PlayOneShot(clickSound);
}

}  // namespace qb
