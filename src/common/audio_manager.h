// AudioManager: the scene's small audio service. It plays the UI click on its own emitter and
// one-shot sounds at world points (a splash, a hit) for objects that have no source of their
// own at that place.
//
// Invariants:
// - The own emitter plays in the mixer's UI group, so the effects volume setting reaches it.
// - A spawned sound needs no object and ends on its own; with no AudioManager in the scene,
//   SpawnSource plays nothing.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"

namespace qb {

class AudioSource;

class AudioManager : public SceneService<AudioManager> {
    QB_COMPONENT(AudioManager)

  public:
    // --- Template settings (not saved) ---
    AudioClip clickSound;             // the UI click
    PointSoundSettings sourcePrefab;  // how a spawned one-shot is heard: effects, positional

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<AudioSource> audioSource;  // the own emitter, found (or added) when created

    // Plays `sound` once at `position` (z ignored) through the scene's AudioManager.
    static void SpawnSource(Vec3 position, const AudioClip& sound);
    // Plays the click once on the own emitter.
    void PlayClickSound();

  protected:
    void OnServiceAwake() override;
};

}  // namespace qb
