// Drawing the description line with Dear ImGui: centred under the top bar, see-through, never
// in the way of a press.
#include <imgui.h>

#include "platform/ui/ui_context.h"
#include "platform/ui/ui_layout.h"
#include "tools/description_manager.h"

namespace qb {

void DescriptionManager::Draw(UiContext& ui) {
    if (!isShown || descText.empty()) return;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    float margin = ui.Metrics().touchTarget * 0.2f;
    // The pivot (0.5, 0) centres the window whatever its width; with a touchTarget of 50 its top
    // edge sits 70 + 10 = 80 below the work area's top.
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + viewport->WorkSize.x * 0.5f,
                                   viewport->WorkPos.y + ui.Metrics().touchTarget * 1.4f + margin),
                            ImGuiCond_Always, ImVec2(0.5f, 0));
    ImGui::SetNextWindowBgAlpha(0.75f);
    // AlwaysAutoResize fits the window to the text, and NoInputs lets presses through to what lies
    // beneath.
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##description", nullptr, flags)) {
        // Unformatted, so a % in a description is printed as it stands.
        ImGui::TextUnformatted(descText.c_str());
        ReserveCurrentWindow(ui.Layout(), "description");
    }
    // ImGui needs End even when Begin returns false.
    ImGui::End();
}

}  // namespace qb
