// Drawing the screens' shared frame with Dear ImGui; see screen_frame.h.
#include <imgui.h>

#include <algorithm>

#include "frontend/screen_frame.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/touch_drag_scroll.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {

ScreenFrame::ScreenFrame(UiContext& ui, const char* title, bool& open) {
    const UiMetrics& metrics = ui.Metrics();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Width is capped at 16 touch targets, so wide windows do not stretch the rows: with a target
    // of 48, a 1000 wide display gives min(940, 768) = 768.
    const ImVec2 size{std::min(display.x * 0.94f, 16.0f * metrics.touchTarget), display.y * 0.9f};
    ImGui::SetNextWindowSize(size);
    ImGui::SetNextWindowPos({display.x * 0.5f, display.y * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::Begin(title, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoScrollbar);

    const char* closeLabel = "Close";
    // Measured before the title font is pushed, because the button is drawn in the normal font.
    const float closeWidth =
        ImGui::CalcTextSize(closeLabel).x + 2 * ImGui::GetStyle().FramePadding.x;
    ImGui::PushFont(ui.TitleFont());
    const float titleHeight = ImGui::GetTextLineHeight();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (metrics.touchTarget - titleHeight) * 0.5f);
    ImGui::TextUnformatted(title);
    ImGui::PopFont();
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - closeWidth);
    // The title was moved down to centre it and SameLine keeps that height, so the button is put
    // back at the top of the row.
    ImGui::SetCursorPosY(ImGui::GetStyle().WindowPadding.y);
    ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
    if (ImGui::Button(closeLabel, {closeWidth, metrics.touchTarget})) {
        open = false;
        closed_ = true;
    }
    ButtonLocator::RecordLastItem(closeLabel);
    ImGui::PopStyleColor();
    ImGui::Separator();
    ImGui::BeginChild("##body", {0, 0}, false);
}

ScreenFrame::~ScreenFrame() {
    // Scrolling is handled while the body child is still the current window. After that the child
    // must end before the panel that holds it.
    TouchDragScroll(8.0f);
    ImGui::EndChild();
    ImGui::End();
}

void RowLabel(UiContext& ui, const char* label, float controlX) {
    const float rowHeight = ui.Metrics().touchTarget;
    const float top = ImGui::GetCursorPosY();
    ImGui::SetCursorPosY(top + (rowHeight - ImGui::GetTextLineHeight()) * 0.5f);
    ImGui::TextUnformatted(label);
    ImGui::SameLine(controlX);
    // Undoes the label's centring, so the control starts at the row's top: in a 48 tall row, 16
    // tall text sits 16 lower.
    ImGui::SetCursorPosY(top);
}

}  // namespace qb
