// The scroll state (armed, dragging, start) lives in the window's ImGui storage, so any number
// of lists can scroll independently without objects of their own.
#include "platform/ui/touch_drag_scroll.h"

#include <imgui_internal.h>

#include <cmath>

namespace qb {

void TouchDragScroll(float threshold) {
    ImGuiStorage* state = ImGui::GetStateStorage();
    const ImGuiID armedKey = ImGui::GetID("##touch-scroll-armed");
    const ImGuiID draggingKey = ImGui::GetID("##touch-scroll-dragging");
    const ImGuiID startKey = ImGui::GetID("##touch-scroll-start");
    const ImGuiIO& io = ImGui::GetIO();

    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
        ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) {
        state->SetBool(armedKey, true);
        state->SetBool(draggingKey, false);
        state->SetFloat(startKey, io.MousePos.y);
    }
    if (!state->GetBool(armedKey)) return;
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        state->SetBool(armedKey, false);
        state->SetBool(draggingKey, false);
        return;
    }
    if (!state->GetBool(draggingKey) &&
        std::fabs(io.MousePos.y - state->GetFloat(startKey)) > threshold) {
        state->SetBool(draggingKey, true);
        ImGui::ClearActiveID();  // the row under the finger must not be tapped on release
    }
    if (state->GetBool(draggingKey)) ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
}

}  // namespace qb
