/*
 * Draws the settings page as rows of a label and a control inside the shared screen frame. A
 * control works on a local copy of the value and hands the result to a Settings method, which does
 * the applying. Switches and the drop-down save at once, while sliders apply during the drag and
 * save after it. The page is rebuilt from the Settings fields on each call, so it keeps no state
 * of its own.
 */
#include "frontend/settings_screen.h"

#include <imgui.h>

#include "common/settings.h"
#include "common/settings_store.h"
#include "frontend/screen_frame.h"
#include "frontend/toggle_switch.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {

void SectionHeader(const char* title) {
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, UiPalette::kTextDim);
    ImGui::TextUnformatted(title);
    ImGui::PopStyleColor();
}

// One switch row; the change is applied through `update` and saved at once.
void SwitchRow(UiContext& ui, Settings& settings, const char* label, int toggle,
               void (Settings::*update)(bool), float controlX) {
    RowLabel(ui, label, controlX);
    bool value = settings.toggles[static_cast<size_t>(toggle)];
    // The switches share the id "##switch", so the toggle index keeps them apart; without it ImGui
    // would mix up their input.
    ImGui::PushID(toggle);
    if (ToggleSwitch(ui, "##switch", value)) {
        (settings.*update)(value);
        settings.PlayClickSound();
        SettingsStore::Save();
    }
    ButtonLocator::RecordLastItem(label);
    ImGui::PopID();
}

// A slider row; the value applies while dragging and is saved when the finger lifts.
// `displayScale` turns the stored value into what the slider shows (1 or 100 for percent).
void SliderRow(UiContext& ui, Settings& settings, const char* label, float& value, float minimum,
               float maximum, float displayScale, const char* format,
               void (Settings::*apply)(float), float controlX) {
    RowLabel(ui, label, controlX);
    // The slider edits a scaled copy and the result is scaled back: with a scale of 100, a stored
    // 0.5 shows as 50, and dragging to 75 applies 0.75. The limits are scaled the same way, so
    // displayScale must not be zero.
    float shown = value * displayScale;
    ImGui::SetNextItemWidth(-1);
    ImGui::PushID(label);
    if (ImGui::SliderFloat("##slider", &shown, minimum * displayScale, maximum * displayScale,
                           format, ImGuiSliderFlags_AlwaysClamp))
        (settings.*apply)(shown / displayScale);
    // True once, when an edited slider is released, so a drag does not write the file on each
    // frame.
    if (ImGui::IsItemDeactivatedAfterEdit()) SettingsStore::Save();
    ImGui::PopID();
}

void RotationRow(UiContext& ui, Settings& settings, float controlX) {
    RowLabel(ui, "Rotation", controlX);
    static const char* const kRotationNames[] = {"New rotation", "Old rotation"};
    // A stored value other than 1 shows as the first entry, which keeps the index inside the two
    // names. The field itself changes only when the player picks an entry.
    int choice = settings.rotationTypeDropdown == 1 ? 1 : 0;
    ImGui::SetNextItemWidth(-1);
    if (ImGui::Combo("##rotation", &choice, kRotationNames, 2)) {
        settings.rotationTypeDropdown = choice;
        settings.SetRotationType();
        settings.PlayClickSound();
        SettingsStore::Save();
    }
}

}  // namespace

namespace SettingsScreen {

void Draw(bool& open) {
    if (UiContext* ui = CurrentUi()) Draw(*ui, open);
}

void Draw(UiContext& ui, bool& open) {
    Settings* settings = Settings::Instance;
    if (!open || !settings) return;
    // The frame's destructor closes the panel, so this object must outlive the rows below. They
    // are still drawn in the frame in which "Close" is pressed.
    ScreenFrame frame(ui, "Settings", open);
    if (frame.closed()) {
        settings->PlayClickSound();
        SettingsStore::Save();
    }
    // Measured after the frame has opened its body, so it is a share of the body's width: 800 puts
    // the controls at 360.
    const float controlX = ImGui::GetContentRegionAvail().x * 0.45f;

    SectionHeader("Gameplay");
    SwitchRow(ui, *settings, "Gore", Settings::kGoreToggle, &Settings::UpdateGore, controlX);
    SwitchRow(ui, *settings, "Tracer ammo by default", Settings::kTracerToggle,
              &Settings::UpdateTracerAmmoByDefault, controlX);
    SliderRow(ui, *settings, "Slow motion", settings->slowMoPercentageSlider,
              Settings::kMinSlowMoPercentage, Settings::kMaxSlowMoPercentage, 1.0f, "%.0f%%",
              &Settings::SetSlowMoPercentage, controlX);

    SectionHeader("Graphics");
    SwitchRow(ui, *settings, "Post-processing", Settings::kPostProcessingToggle,
              &Settings::UpdatePP, controlX);
    SwitchRow(ui, *settings, "Camera shaking", Settings::kCameraShakingToggle,
              &Settings::UpdateCameraShaking, controlX);

    SectionHeader("Sound");
    SliderRow(ui, *settings, "Effects volume", settings->effectSlider, 0.0f, 1.0f, 100.0f, "%.0f%%",
              &Settings::SetEffectsVoluve, controlX);
    SliderRow(ui, *settings, "Ambient volume", settings->ambientSlider, 0.0f, 1.0f, 100.0f,
              "%.0f%%", &Settings::SetAmbientVoluve, controlX);

    SectionHeader("Controls");
    SliderRow(ui, *settings, "Zoom sensitivity", settings->zoomSensitivitySlider,
              Settings::kMinZoomSensitivity, Settings::kMaxZoomSensitivity, 1.0f, "%.2f",
              &Settings::SetZoomSensitivity, controlX);
    RotationRow(ui, *settings, controlX);
}

}  // namespace SettingsScreen
}  // namespace qb
