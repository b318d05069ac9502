// Drawing the tool bar's time controls with Dear ImGui, inside the caller's window: the pause
// button (its icon shows the state), the slow-motion button (lit while slow motion runs) and
// the percentage of normal speed.
#include <imgui.h>

#include "platform/ui/ui_context.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_style.h"
#include "world/time_manager.h"

namespace qb {

namespace {
UiIcon IconOf(const SpritePtr& sprite) {
    UiIcon icon;
    if (!sprite || !sprite->texture()) return icon;
    icon.glTexture = sprite->texture()->GpuId();
    Rect r = sprite->rect();
    float w = static_cast<float>(sprite->texture()->width());
    float h = static_cast<float>(sprite->texture()->height());
    icon.uv0 = {r.x / w, (r.y + r.height) / h};
    icon.uv1 = {(r.x + r.width) / w, r.y / h};
    return icon;
}
}  // namespace

void TimeManager::DrawControls(UiContext& ui) {
    const float target = ui.Metrics().touchTarget;
    UiIcon pauseIcon = IconOf(pausedImage);
    const char* pauseLabel = pauseIcon.IsValid() ? nullptr : (isPaused ? "Play" : "Pause");
    if (IconButton("##pause", pauseIcon, pauseLabel, {target, target})) ChangeTime();
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, slowMo ? UiPalette::kAccent : UiPalette::kPanelRaised);
    if (ImGui::Button("Slow", {target * 1.4f, target})) SlowTime();
    ImGui::PopStyleColor();
    ImGui::SameLine();
    ImGui::BeginGroup();
    ImGui::TextUnformatted(timePercent.c_str());
    ImGui::EndGroup();
}

}  // namespace qb
