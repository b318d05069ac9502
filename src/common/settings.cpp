/*
 * Moves the player's preferences between the stored settings, the fields the screen shows, the
 * process-wide flags and the audio mixer. Loading runs in two steps: the toggles when the service
 * wakes, then sliders, drop-down and mixer volumes in Start; Reload repeats both in that order.
 * Changes go the other way: a setter updates its field, writes the store and publishes the result,
 * so both directions must keep the same keys, ranges and rounding.
 */
#include "common/settings.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "common/audio_manager.h"
#include "common/settings_store.h"
#include "common/stored_number.h"
#include "platform/audio/audio_math.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace qb {
namespace {

// The order must follow Settings::Toggle, because LoadToggles uses one index for this table, for
// `toggles` and for ToggleFlag. Swapping two entries would load one preference into another's
// flag.
constexpr const char* kToggleKeys[4] = {SettingKeys::kGore, SettingKeys::kPostProcessing,
                                        SettingKeys::kTracerAmmoByDefault,
                                        SettingKeys::kCameraShaking};

// The default branch serves kCameraShakingToggle (3), and any index without a case of its own ends
// there too. A new toggle therefore needs a case here as well as a key in kToggleKeys.
RunStatic<bool>* ToggleFlag(int index) {
    switch (index) {
        case Settings::kGoreToggle:
            return &Settings::isGoreEnabled;
        case Settings::kPostProcessingToggle:
            return &Settings::isPostProcessingEnabled;
        case Settings::kTracerToggle:
            return &Settings::isTracerAmmoByDefault;
        default:
            return &Settings::isCameraShakingEnabled;
    }
}

// Stream formatting keeps the log short: 0.2 prints as "0.2", where std::to_string would give
// "0.200000".
std::string FormatNumber(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A stored value within [low, high]; a value outside is brought in with a log line.
float InRange(const char* key, float value, float low, float high) {
    const float clamped = std::clamp(value, low, high);
    // std::clamp returns an in-range value unchanged, so the exact comparison is enough to detect
    // a correction. A stored volume of 1.5 becomes 1 and is logged; 0.7 passes silently. Only the
    // returned value is corrected, the store keeps what it had.
    if (clamped != value)
        Log::Warning(std::string("[settings] \"") + key + "\" out of range; using " +
                     FormatNumber(clamped));
    return clamped;
}

// False (with a log line) for NaN and infinities, which no control can produce.
bool IsUsable(const char* operation, float value) {
    if (std::isfinite(value)) return true;
    Log::Warning(std::string("[settings] ") + operation + " ignored a non-finite value");
    return false;
}

// One slider drives two mixer parameters, so interface sounds follow the effects volume. Half
// volume (0.5) is about -6 dB on both.
void SetEffectsMixer(float linear) {
    const float decibels = LinearToDecibels(linear);
    AudioMixer::Main().SetFloat("EffectsVolume", decibels);
    AudioMixer::Main().SetFloat("UIVolume", decibels);
}

void SetAmbientMixer(float linear) {
    AudioMixer::Main().SetFloat("AmbientVolume", LinearToDecibels(linear));
}

}  // namespace

// --- Toggles -------------------------------------------------------------------------------

void Settings::UpdateGore(bool value) {
    toggles[kGoreToggle] = isGoreEnabled = value;
    SettingsStore::Get().SetInt(SettingKeys::kGore, value ? 1 : 0);
}

void Settings::UpdatePP(bool value) {
    toggles[kPostProcessingToggle] = isPostProcessingEnabled = value;
    SettingsStore::Get().SetInt(SettingKeys::kPostProcessing, value ? 1 : 0);
    // The effects object is optional: without one the choice is still published and stored.
    if (GameObject* effects = postProcessing.Get()) effects->SetActive(value);
}

void Settings::UpdateCameraShaking(bool value) {
    toggles[kCameraShakingToggle] = isCameraShakingEnabled = value;
    SettingsStore::Get().SetInt(SettingKeys::kCameraShaking, value ? 1 : 0);
}

void Settings::UpdateTracerAmmoByDefault(bool value) {
    toggles[kTracerToggle] = isTracerAmmoByDefault = value;
    SettingsStore::Get().SetInt(SettingKeys::kTracerAmmoByDefault, value ? 1 : 0);
}

// --- Sliders and the drop-down -------------------------------------------------------------

void Settings::SetEffectsVoluve(float value) {
    // The check has to come before the clamp: std::clamp hands NaN back unchanged, and it would
    // then reach the store and the mixer. Infinities are refused too instead of becoming the
    // nearest limit.
    if (!IsUsable("SetEffectsVoluve", value)) return;
    effectSlider = std::clamp(value, 0.0f, 1.0f);
    SettingsStore::Get().SetFloat(SettingKeys::kEffectsVolume, effectSlider);
    SetEffectsMixer(effectSlider);
}

void Settings::SetAmbientVoluve(float value) {
    if (!IsUsable("SetAmbientVoluve", value)) return;
    ambientSlider = std::clamp(value, 0.0f, 1.0f);
    SettingsStore::Get().SetFloat(SettingKeys::kAmbientVolume, ambientSlider);
    SetAmbientMixer(ambientSlider);
}

void Settings::SetZoomSensitivity(float value) {
    if (!IsUsable("SetZoomSensitivity", value)) return;
    zoomSensitivitySlider = std::clamp(value, kMinZoomSensitivity, kMaxZoomSensitivity);
    SettingsStore::Get().SetFloat(SettingKeys::kZoomSensitivity, zoomSensitivitySlider);
    // Derived from the clamped slider, not from the argument: a value of 5 is stored as 3 and
    // gives 3 / 71, about 0.042.
    touchZoomSpeed = zoomSensitivitySlider / kZoomSensitivityDivisor;
}

void Settings::SetSlowMoPercentage(float value) {
    if (!IsUsable("SetSlowMoPercentage", value)) return;
    // Halves go to the even number: 32.5 -> 32, 33.5 -> 34.
    const int percent = RoundToInt(std::clamp(value, kMinSlowMoPercentage, kMaxSlowMoPercentage));
    SettingsStore::Get().SetInt(SettingKeys::kSlowMoPercentage, percent);
    // The slider takes the rounded percentage as well, so the screen, the store and the world
    // clock's flag agree on one whole number.
    slowMoPercentageSlider = static_cast<float>(percent);
    slowMoPercentage = static_cast<float>(percent);
}

// Takes no argument, so the caller must set rotationTypeDropdown first. Any value other than 1
// selects the new rotation.
void Settings::SetRotationType() {
    isOldRotation = rotationTypeDropdown == 1;
    SettingsStore::Get().SetInt(SettingKeys::kRotationType, rotationTypeDropdown);
}

void Settings::PlayClickSound() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

// --- Loading ---------------------------------------------------------------------------------

void Settings::OnServiceAwake() {
    LoadToggles();
}

// The toggles were already applied in OnServiceAwake; only the remaining preferences are left for
// this step.
void Settings::Start() {
    LoadSlidersAndMixer();
}

void Settings::OnServiceDestroy() {
    SettingsStore::Save();
}

void Settings::Reload() {
    LoadToggles();
    LoadSlidersAndMixer();
}

void Settings::LoadToggles() {
    StoredSettings& store = SettingsStore::Get();
    for (int i = 0; i < 4; ++i) {
        const char* key = kToggleKeys[i];
        // On the first load this is the constructor's initial state. On a later Reload it is the
        // state currently held, so a key that has vanished from the store is written back with the
        // present choice, not with the original default.
        const int initial = toggles[static_cast<size_t>(i)] ? 1 : 0;
        if (!store.HasKey(key)) store.SetInt(key, initial);
        // A value of another type counts as the screen's initial state.
        const bool value = store.GetInt(key, initial) == 1;
        toggles[static_cast<size_t>(i)] = value;
        *ToggleFlag(i) = value;
    }
    // Runs after the loop because the flag must hold the loaded value before the effects object is
    // shown or hidden.
    if (GameObject* effects = postProcessing.Get()) effects->SetActive(isPostProcessingEnabled);
}

// Unlike LoadToggles, this writes nothing to the store. Each absent or non-numeric key leaves its
// slider, flag and mixer value as they were, except the slow-motion flag, which falls back to its
// default.
void Settings::LoadSlidersAndMixer() {
    const StoredSettings& store = SettingsStore::Get();
    if (auto v = ReadStoredNumber(store, SettingKeys::kEffectsVolume)) {
        effectSlider = InRange(SettingKeys::kEffectsVolume, *v, 0.0f, 1.0f);
        SetEffectsMixer(effectSlider);
    }
    if (auto v = ReadStoredNumber(store, SettingKeys::kAmbientVolume)) {
        ambientSlider = InRange(SettingKeys::kAmbientVolume, *v, 0.0f, 1.0f);
        SetAmbientMixer(ambientSlider);
    }
    if (auto v = ReadStoredNumber(store, SettingKeys::kZoomSensitivity)) {
        zoomSensitivitySlider =
            InRange(SettingKeys::kZoomSensitivity, *v, kMinZoomSensitivity, kMaxZoomSensitivity);
        touchZoomSpeed = zoomSensitivitySlider / kZoomSensitivityDivisor;
    }
    if (auto v = ReadStoredNumber(store, SettingKeys::kRotationType)) {
        // The cast drops a fraction after the range check: 0.7 selects 0 (new rotation), while 5
        // is brought to 1 (old rotation).
        rotationTypeDropdown = static_cast<int>(InRange(SettingKeys::kRotationType, *v, 0, 1));
        isOldRotation = rotationTypeDropdown == 1;
    }
    if (auto v = ReadStoredNumber(store, SettingKeys::kSlowMoPercentage)) {
        slowMoPercentageSlider = RoundHalfEven(InRange(SettingKeys::kSlowMoPercentage, *v,
                                                       kMinSlowMoPercentage, kMaxSlowMoPercentage));
        slowMoPercentage = slowMoPercentageSlider;
    } else {
        // The flag outlives scenes, so it is set back explicitly; otherwise a percentage from an
        // earlier load would stay in force after its key was gone.
        slowMoPercentage = kDefaultSlowMoPercentage;
    }
}

// Reads the store directly, so it works without a Settings component in the scene and leaves the
// flag alone. Range and rounding match LoadSlidersAndMixer, but a correction is not logged: 150
// simply gives 100.
float Settings::StoredSlowMoPercentage() {
    auto v = ReadStoredNumber(SettingsStore::Get(), SettingKeys::kSlowMoPercentage);
    if (!v) return kDefaultSlowMoPercentage;
    return RoundHalfEven(std::clamp(*v, kMinSlowMoPercentage, kMaxSlowMoPercentage));
}

}  // namespace qb
