#include "content/scenes/sandbox_hud.h"

#include <imgui.h>

#include "frontend/settings.h"
#include "frontend/settings_screen.h"
#include "frontend/statistics_screen.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "tools/dialogue_manager.h"
#include "world/action_manager.h"
#include "world/inventory.h"
#include "world/time_manager.h"
#include "world/world_shortcuts.h"

namespace qb {

void SandboxHud::Update() {
    UiContext* ui = CurrentUi();
    Input* input = CurrentInput();
    if (!ui || !input) return;
    UpdateWorldShortcuts(*input, ui);
    if (input->IsKeyDown(Key::H) && !ImGui::GetIO().WantTextInput) hidden = !hidden;
    if (!hidden) {
        DrawToolBar(*ui);
        if (Inventory::Instance) Inventory::Instance->Draw(*ui);
        SettingsScreen::Draw(*ui, showSettings);
        StatisticsScreen::Draw(*ui, showStatistics);
    }
    // The dialogue box is drawn even with the HUD hidden: a question must always be answerable.
    if (DialogueManager::Instance) DialogueManager::Instance->Draw(*ui);
}

void SandboxHud::DrawToolBar(UiContext& ui) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    float margin = ui.Metrics().touchTarget * 0.2f;
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + viewport->WorkSize.x - margin, viewport->WorkPos.y + margin),
                            ImGuiCond_Always, ImVec2(1, 0));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##toolbar", nullptr, flags)) {
        ImVec2 button(ui.Metrics().touchTarget * 1.6f, ui.Metrics().touchTarget);
        if (ImGui::Button("Undo", button) && ActionManager::Instance) ActionManager::Instance->Undo();
        ImGui::SameLine();
        if (ImGui::Button("Clear", button) && ActionManager::Instance)
            ActionManager::Instance->ClearWorldConfirmation();
        ImGui::SameLine();
        if (TimeManager::Instance) TimeManager::Instance->DrawControls(ui);
        ImGui::SameLine();
        if (ImGui::Button("Stats", button)) showStatistics = true;
        ImGui::SameLine();
        if (ImGui::Button("Settings", ImVec2(button.x * 1.3f, button.y))) showSettings = true;
    }
    ImGui::End();
}

}  // namespace qb
