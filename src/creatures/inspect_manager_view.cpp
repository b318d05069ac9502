// Drawing the creature inspector with Dear ImGui: a panel on the left with the part's picture,
// a red health bar and a blue oxygen bar, and a close button.
#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "creatures/inspect_manager.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_style.h"

namespace qb {

namespace {
void Bar(const char* label, float value, float max, ImU32 color, float width, float height) {
    ImGui::TextUnformatted(label);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f / %.0f", static_cast<double>(value),
                  static_cast<double>(max));
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, color);
    ImGui::ProgressBar(max > 0 ? value / max : 0, ImVec2(width, height), text);
    ImGui::PopStyleColor();
}
}  // namespace

void InspectManager::Draw(UiContext& ui) {
    if (!isPanelShown) return;
    const float touch = ui.Metrics().touchTarget;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(
        ImVec2(viewport->WorkPos.x + touch * 1.8f, viewport->WorkPos.y + touch * 1.6f),
        ImGuiCond_Always);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##inspector", nullptr, flags)) {
        ReserveCurrentWindow(ui.Layout(), "inspector");
        UiIcon picture = IconOfSprite(targetImage);
        if (picture.IsValid() && targetImage->rect().width > 0 && targetImage->rect().height > 0) {
            // The part's picture keeps its proportions, centred in a square frame: body parts
            // are tall and narrow, and stretched to a square they read as a blur.
            const float box = touch * 1.6f;
            const Rect r = targetImage->rect();
            const float longest = std::max(r.width, r.height);
            const ImVec2 size(box * r.width / longest, box * r.height / longest);
            const ImVec2 corner = ImGui::GetCursorPos();
            ImGui::SetCursorPos(
                ImVec2(corner.x + (box - size.x) * 0.5f, corner.y + (box - size.y) * 0.5f));
            Icon(picture, size);
            ImGui::SetCursorPos(corner);
            ImGui::Dummy(ImVec2(box, box));
            ImGui::SameLine();
        }
        if (ImGui::Button("Close##inspector", ImVec2(touch * 1.6f, touch))) CloseInspectorTab();
        ButtonLocator::RecordLastItem("inspector-close");
        float width = touch * 4.5f, height = touch * 0.45f;
        Bar("Health", healthSlider < 0 ? 0 : healthSlider, healthSliderMax,
            IM_COL32(214, 64, 56, 255), width, height);
        Bar("Oxygen", oxygenSlider < 0 ? 0 : oxygenSlider, 100, IM_COL32(64, 150, 230, 255), width,
            height);
    }
    ImGui::End();
}

}  // namespace qb
