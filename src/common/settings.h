// Settings: the player's preferences. The component reads them from the stored settings when
// its scene starts and publishes them as process-wide flags that the rest of the game reads;
// the settings screen (frontend/settings_screen.h) changes them through the operations below,
// which store each change at once.
//
// Stored keys: "Gore", "PostProcessing", "TracerAmmoByDefault", "CameraShaking" (int 0/1),
// "EffectsVolume", "AmbientVolume" (float, linear 0..1), "ZoomSensitivity" (float),
// "SlowMoPercentage" (int, 20 when absent), "RotationType" (int, 0 new / 1 old rotation).
//
// Invariants:
// - The static flags live for the whole run (RunStatic): a scene ending keeps them, so a scene
//   without this component still plays with the player's choices. Objects copy what they need
//   when they start.
// - Volumes reach the mixer in dB = 20 * log10(linear); a volume of 0 gives the mixer's floor
//   (silence), never minus infinity.
// - Stored values outside what the screen offers (a hand-edited file) are brought into range
//   with a log line.
#pragma once

#include <array>

#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/core/static_state.h"

namespace qb {

class GameObject;

namespace SettingKeys {
inline constexpr const char* kGore = "Gore";
inline constexpr const char* kPostProcessing = "PostProcessing";
inline constexpr const char* kTracerAmmoByDefault = "TracerAmmoByDefault";
inline constexpr const char* kCameraShaking = "CameraShaking";
inline constexpr const char* kEffectsVolume = "EffectsVolume";
inline constexpr const char* kAmbientVolume = "AmbientVolume";
inline constexpr const char* kZoomSensitivity = "ZoomSensitivity";
inline constexpr const char* kSlowMoPercentage = "SlowMoPercentage";
inline constexpr const char* kRotationType = "RotationType";
}  // namespace SettingKeys

class Settings : public SceneService<Settings> {
    QB_COMPONENT(Settings)

  public:
    // Indices of `toggles`.
    enum Toggle : int {
        kGoreToggle = 0,
        kPostProcessingToggle = 1,
        kTracerToggle = 2,
        kCameraShakingToggle = 3
    };

    static constexpr float kDefaultSlowMoPercentage = 20.0f;
    static constexpr float kMinSlowMoPercentage = 1.0f;  // slider range, percent
    static constexpr float kMaxSlowMoPercentage = 100.0f;
    static constexpr float kMinZoomSensitivity = 0.2f;  // slider range
    static constexpr float kMaxZoomSensitivity = 3.0f;
    static constexpr float kZoomSensitivityDivisor = 71.0f;  // touchZoomSpeed = value / 71

    // --- Process-wide flags (read by the whole game) ------------------------------------------
    static inline RunStatic<bool> isGoreEnabled{true};
    static inline RunStatic<bool> isPostProcessingEnabled{true};
    static inline RunStatic<bool> isTracerAmmoByDefault{false};
    static inline RunStatic<bool> isOldRotation{false};
    static inline RunStatic<bool> isCameraShakingEnabled{true};
    // The camera's pinch-zoom speed, ZoomSensitivity / 71; the camera reads it each frame.
    static inline RunStatic<float> touchZoomSpeed{1.0f / kZoomSensitivityDivisor};
    // The world clock's slow-motion speed in percent (a whole number); 20 until a stored value
    // is applied. The world clock reads it when slow motion starts.
    static inline RunStatic<float> slowMoPercentage{kDefaultSlowMoPercentage};

    // --- Template settings (not saved) ---
    Ref<GameObject> postProcessing;  // the post-processing effects object, shown or hidden

    // --- Runtime (rebuilt on load, never copied) ---
    // The screen's state, read from the stored settings when the screen starts (constructor
    // values are its initial states).
    // [0] gore, [1] post-processing, [2] tracer ammunition by default, [3] camera shaking.
    std::array<bool, 4> toggles{true, true, false, true};
    float zoomSensitivitySlider = 1.0f;
    float slowMoPercentageSlider = kDefaultSlowMoPercentage;
    int rotationTypeDropdown = 0;  // 0 new rotation, 1 old rotation
    float effectSlider = 1.0f;     // linear 0..1
    float ambientSlider = 1.0f;    // linear 0..1

    // --- Operations (bound to the screen's controls) -----------------------------------------
    // Each sets its flag and stores 0/1 under its key; UpdatePP also shows or hides
    // `postProcessing`.
    void UpdateGore(bool value);
    void UpdatePP(bool value);
    void UpdateCameraShaking(bool value);
    void UpdateTracerAmmoByDefault(bool value);
    // Values outside the screen's ranges are brought into them.
    // Linear volume 0..1: stored, and the mixer's "EffectsVolume" and "UIVolume" (effects) or
    // "AmbientVolume" (ambient) get its dB value.
    void SetEffectsVoluve(float value);
    void SetAmbientVoluve(float value);
    // Stored; the camera's zoom speed becomes value / 71.
    void SetZoomSensitivity(float value);
    // Rounded to the nearest integer (halves to even), stored, and made the world clock's
    // slow-motion speed.
    void SetSlowMoPercentage(float value);
    // isOldRotation = (rotationTypeDropdown == 1); the drop-down value is stored.
    void SetRotationType();
    void PlayClickSound();

    // Reads every stored preference again and applies it, as when the scene starts (scenario
    // actions call this after changing a stored value).
    void Reload();

    // The stored slow-motion percentage, 20 when absent; what the world clock uses.
    static float StoredSlowMoPercentage();

    void Start() override;

  protected:
    void OnServiceAwake() override;    // reads the toggles, as the screen object is created
    void OnServiceDestroy() override;  // saves pending changes

  private:
    void LoadToggles();
    void LoadSlidersAndMixer();
};

}  // namespace qb
