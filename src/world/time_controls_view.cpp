// Drawing the tool bar's time controls with Dear ImGui, inside the caller's window: the pause
// button (its icon shows the state), the slow-motion button (lit while slow motion runs) and
// the percentage of normal speed.
#include <imgui.h>

#include "platform/ui/button_locator.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_style.h"
#include "world/time_manager.h"

namespace qb {

void TimeManager::DrawControls(UiContext& ui) {
    const float target = ui.Metrics().touchTarget;
    UiIcon pauseIcon = IconOfSprite(pausedImage);
    const char* pauseLabel = pauseIcon.IsValid() ? nullptr : (isPaused ? "Play" : "Pause");
    if (IconButton("##pause", pauseIcon, pauseLabel, {target, target})) ChangeTime();
    ButtonLocator::RecordLastItem("Pause");  // one label whichever way it turns
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, slowMo ? UiPalette::kAccent : UiPalette::kPanelRaised);
    if (ImGui::Button("Slow", {target * 1.4f, target})) SlowTime();
    ButtonLocator::RecordLastItem("Slow");
    ImGui::PopStyleColor();
    ImGui::SameLine();
    ImGui::BeginGroup();
    ImGui::TextUnformatted(timePercent.c_str());
    ImGui::EndGroup();
}

}  // namespace qb
