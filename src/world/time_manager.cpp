/*
 * Moves the world clock between running, slow and paused by writing the scene's time scale, then
 * derives the percentage text and the effects pitch from it. CalculatePercent reads the scale
 * back, so it has to run after SetTimeScale. ForcePause touches the scale alone and leaves flags,
 * icon, text and pitch as they were.
 */
#include "world/time_manager.h"

#include <cmath>

#include "common/settings.h"
#include "platform/core/scene.h"
#include "world/global_vars.h"
#include "world/world_links.h"

namespace qb {

void TimeManager::Start() {
    if (GlobalVars::Instance) effectsMixerGroup = GlobalVars::Instance->effectsMixerGroup;
    // A pause or slow motion asked for before the first frame holds; otherwise the clock
    // starts running, showing the icon the scene gave it.
    if (isPaused || slowMo) {
        CalculatePercent();
        return;
    }
    // Has to come before Resume, which copies resumedSprite into pausedImage and would otherwise
    // overwrite the scene's icon.
    if (pausedImage) resumedSprite = pausedImage;
    Resume();
}

void TimeManager::SetTimeScale(float scale) {
    scene().time().timeScale = scale;
}

void TimeManager::Resume() {
    SetTimeScale(1.0f);
    isPaused = false;
    pausedImage = resumedSprite;
    CalculatePercent();
}

void TimeManager::ChangeTime() {
    PhysicalBehaviour* dragged = WorldLinks::draggedObject();
    if (isPaused) {
        Resume();
        if (dragged) WorldLinks::endPauseDrag(false);
    } else {
        SetTimeScale(0.0f);
        pausedImage = pausedSprite;
        if (dragged) WorldLinks::endDrag();
        isPaused = true;
        CalculatePercent();
    }
    slowMo = false;
}

void TimeManager::SlowTime() {
    if (slowMo) {
        Resume();
        slowMo = false;
    } else {
        // Read again at each switch into slow motion: a setting of 20 gives a scale of 0.2.
        slowMotionValue = Settings::slowMoPercentage;
        SetTimeScale(slowMotionValue / 100.0f);
        isPaused = false;
        pausedImage = resumedSprite;
        slowMo = true;
    }
    CalculatePercent();
}

void TimeManager::CalculatePercent() {
    float scale = scene().time().timeScale;
    timePercent = std::to_string(RoundToInt(scale * 100.0f)) + "\n%";
    AudioMixer::Main().SetFloat(effectPitchParametre, scale);
}

// One scale is remembered, so calls with true and false have to alternate.
void TimeManager::ForcePause(bool value) {
    if (value) {
        savedTimeScale = scene().time().timeScale;
        SetTimeScale(0.0f);
    } else {
        SetTimeScale(savedTimeScale);
    }
}

}  // namespace qb
