// Drawing of the colour picker panel (ColorPickerManager::Draw): a window in the middle of the
// screen with the colour wheel, the colour from before and the new one side by side, and
// Cancel and OK. Every change goes through the model's PickHsv and PressButton, so a drawn
// panel and a headless answer behave alike. It is reserved as "color picker" in the layout.
#include <imgui.h>

#include "machines/color_picker_manager.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/color_wheel.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {

ImU32 ToU32(Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, 1});
}

}  // namespace

void ColorPickerManager::Draw(UiContext& ui) {
    if (!isPickerShown) return;
    const UiMetrics& m = ui.Metrics();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({display.x * 0.5f, display.y * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar;
    if (!ImGui::Begin("##color-picker", nullptr, flags)) {
        ImGui::End();
        return;
    }
    ReserveCurrentWindow(ui.Layout(), "color picker");

    Hsv hsv = colorPickerBehaviour.hsv;
    const ColorWheelShape shape = ColorWheelShapeFor(ui);
    if (ColorWheel(ui, "color-wheel", hsv)) PickHsv(hsv);
    ButtonLocator::RecordLastItem("color-wheel");

    // Old colour left, new colour right, so the player sees what Cancel goes back to.
    const float width = shape.radius * 2;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float half = width * 0.5f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 swatch = ImGui::GetCursorScreenPos();
    ImGui::Dummy({width, m.touchTarget * 0.8f});
    const float rounding = ImGui::GetStyle().FrameRounding;
    const float bottom = swatch.y + m.touchTarget * 0.8f;
    draw->AddRectFilled(swatch, {swatch.x + half, bottom}, ToU32(startColor), rounding,
                        ImDrawFlags_RoundCornersLeft);
    draw->AddRectFilled({swatch.x + half, swatch.y}, {swatch.x + width, bottom},
                        ToU32(colorPickerBehaviour.CurrentColor()), rounding,
                        ImDrawFlags_RoundCornersRight);

    int pressed = -1;
    const float buttonWidth = half - spacing * 0.5f;
    ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
    if (ImGui::Button("Cancel", {buttonWidth, m.touchTarget})) pressed = kCancelButton;
    ButtonLocator::RecordLastItem("color-cancel");
    ImGui::PopStyleColor();
    ImGui::SameLine(0, spacing);
    if (ImGui::Button("OK", {buttonWidth, m.touchTarget})) pressed = kConfirmButton;
    ButtonLocator::RecordLastItem("color-ok");
    ImGui::End();
    if (pressed >= 0) PressButton(pressed);
}

}  // namespace qb
