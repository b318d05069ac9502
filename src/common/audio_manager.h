// AudioManager: the scene's small audio service. It plays the interface sounds (the click of a
// button, a menu opening or closing, a page turning, a dialogue's answer, an item spawning) on
// its own emitter, and one-shot sounds at world points (a splash, a hit) for objects that have
// no source of their own at that place.
//
// Invariants:
// - The own emitter plays in the mixer's UI group, so the effects volume setting reaches it.
// - A spawned sound needs no object and ends on its own; with no AudioManager in the scene,
//   SpawnSource plays nothing.
// - At most one interface sound per frame: the first asked for wins, so a specific sound (a
//   menu opening) is not doubled by the generic click of the button that opened it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"

namespace qb {

class AudioSource;

enum class InterfaceSound : uint8_t { Click, Confirm, Cancel, MenuOpen, MenuClose, Page, Spawn };
inline constexpr int kInterfaceSoundCount = 7;

class AudioManager : public SceneService<AudioManager> {
    QB_COMPONENT(AudioManager)

  public:
    // --- Template settings (not saved) ---
    AudioClip clickSound;             // the UI click
    PointSoundSettings sourcePrefab;  // how a spawned one-shot is heard: effects, positional
    // The other interface sounds by InterfaceSound (Click plays clickSound); empty: silent.
    std::array<AudioClip, kInterfaceSoundCount> interfaceSounds;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<AudioSource> audioSource;  // the own emitter, found (or added) when created
    uint64_t interfaceFrame = 0;   // frame number + 1 of the last interface sound

    // Plays `sound` once at `position` (z ignored) through the scene's AudioManager.
    static void SpawnSource(Vec3 position, const AudioClip& sound);
    // Plays the click once on the own emitter.
    void PlayClickSound();
    // Plays an interface sound through the scene's AudioManager, unless one already played
    // this frame; nothing without an AudioManager.
    static void PlayInterface(InterfaceSound sound);

  protected:
    void OnServiceAwake() override;
};

}  // namespace qb
