// TimeManager: the world clock. Three states: running (time scale 1), slow motion (scale
// slowMotionValue / 100, not paused) and paused (scale 0, isPaused). The pause button toggles
// paused <-> running and always leaves slow motion off; the slow-motion button toggles slow
// motion <-> running. Every change shows the speed as a percentage ("20\n%") and sets the
// effects mixer's "EffectsPitch" to the time scale, so object sounds slow down with time.
#pragma once

#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/core/scene_service.h"
#include "platform/core/static_state.h"
#include "platform/render/sprite.h"

namespace qb {

class UiContext;

class TimeManager : public SceneService<TimeManager> {
    QB_COMPONENT(TimeManager)
  public:
    TimeManager() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    std::string timePercent;                                  // the percentage text as shown
    static inline SceneStatic<float> slowMotionValue{20.0f};  // percent; taken from the settings
    bool slowMo = false;
    static inline SceneStatic<bool> isPaused{false};
    SpritePtr pausedImage;        // the icon the pause button shows now
    float savedTimeScale = 1.0f;  // remembered by ForcePause(true)

    // --- Template settings (not saved) ---
    SpritePtr resumedSprite, pausedSprite;  // icons of the pause button
    std::string effectPitchParametre = "EffectsPitch";
    AudioGroup effectsMixerGroup = AudioGroup::Effects;

    // The pause button.
    void ChangeTime();
    // The slow-motion button.
    void SlowTime();
    void Resume();
    void CalculatePercent();
    // Menus stop the clock without showing it as paused; false gives the remembered scale back.
    void ForcePause(bool value);

    // Draws the pause and slow-motion buttons and the percentage (inside the caller's window).
    void DrawControls(UiContext& ui);

    void Start() override;

  private:
    void SetTimeScale(float scale);
};

}  // namespace qb
