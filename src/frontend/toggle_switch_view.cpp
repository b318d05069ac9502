// Drawing the on/off switch with Dear ImGui; see toggle_switch.h.
#include <imgui.h>

#include "frontend/toggle_switch.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {

bool ToggleSwitch(UiContext& ui, const char* id, bool& value) {
    const float height = ui.Metrics().touchTarget;
    const float width = height * 1.8f;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const bool flipped = ImGui::InvisibleButton(id, {width, height});
    if (flipped) value = !value;

    // A rounded track with the knob on the right when on, in the accent colour.
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const float inset = height * 0.12f;
    const ImVec2 trackMin{origin.x, origin.y + inset};
    const ImVec2 trackMax{origin.x + width, origin.y + height - inset};
    const float trackHeight = trackMax.y - trackMin.y;
    const ImU32 track =
        value ? (ImGui::IsItemHovered() ? UiPalette::kAccentHover : UiPalette::kAccent)
              : UiPalette::kPanelRaised;
    draw->AddRectFilled(trackMin, trackMax, track, trackHeight * 0.5f);
    const float radius = trackHeight * 0.5f - inset * 0.5f;
    const float knobX = value ? trackMax.x - trackHeight * 0.5f : trackMin.x + trackHeight * 0.5f;
    draw->AddCircleFilled({knobX, (trackMin.y + trackMax.y) * 0.5f}, radius, UiPalette::kText);
    return flipped;
}

}  // namespace qb
