/*
 * Plays sounds through the scene's single AudioManager instance. Interface sounds go out on the
 * manager's own source, at most one per frame, while world sounds are handed to the scene's
 * AudioSystem with the manager's point settings.
 */
#include "common/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

void AudioManager::OnServiceAwake() {
    // A source already on the object is used with its own settings; only an added one gets the
    // group and blend below.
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
    PlayInterface(InterfaceSound::Click);
}

void AudioManager::PlayInterface(InterfaceSound sound) {
    AudioManager* manager = Instance;
    if (!manager) return;
    // Offset by one because interfaceFrame starts at 0, which would otherwise block sounds on
    // frame 0.
    const uint64_t frame = manager->scene().time().frameCount() + 1;
    if (manager->interfaceFrame == frame) return;
    const AudioClip& clip = sound == InterfaceSound::Click
                                ? manager->clickSound
                                : manager->interfaceSounds[static_cast<size_t>(sound)];
    AudioSource* own = manager->audioSource.Get();
    // Checked before the frame is marked, so a sound without a clip leaves the frame free for the
    // next request.
    if (!own || !clip.IsValid()) return;
    manager->interfaceFrame = frame;
    own->PlayOneShot(clip);
}

}  // namespace qb
