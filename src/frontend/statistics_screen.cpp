/*
 * Draws the kill list and, when the manager shows it, the list of defeated bosses, each under a
 * header with its own reset button. The text lines come ready-made from the StatisticsManager, and
 * icons from a lookup that other code installs. Draw should also be called while the screen is
 * closed, since that is how it notices the next opening.
 */
#include "frontend/statistics_screen.h"

#include <imgui.h>

#include <string>
#include <utility>

#include "common/statistics_manager.h"
#include "frontend/screen_frame.h"
#include "platform/core/static_state.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/rich_text_view.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {

StatisticsScreen::IconLookup& Icons() {
    static StatisticsScreen::IconLookup lookup;
    return lookup;
}

// The screen was drawn open last time: reopening rebuilds the lists.
SceneStatic<bool> wasOpen{false};

void ListHeader(UiContext& ui, const char* title, const char* resetId, bool& resetPressed) {
    const float resetWidth = ImGui::CalcTextSize("Reset").x + 2 * ImGui::GetStyle().FramePadding.x;
    // Places the button flush with the right edge: a region ending at 800 and a 60 wide button
    // give 740.
    RowLabel(ui, title, ImGui::GetContentRegionMax().x - resetWidth);
    // Both buttons are labelled "Reset", so the id scope tells them apart for ImGui.
    ImGui::PushID(resetId);
    ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
    resetPressed = ImGui::Button("Reset", {resetWidth, ui.Metrics().touchTarget});
    ButtonLocator::RecordLastItem(std::string("Reset ") + resetId);
    ImGui::PopStyleColor();
    ImGui::PopID();
}

void Lines(const std::vector<std::string>& lines, const char* emptyText) {
    if (lines.empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, UiPalette::kTextDim);
        ImGui::TextUnformatted(emptyText);
        ImGui::PopStyleColor();
        return;
    }
    RichTextOptions options;
    options.spriteLookup = Icons();
    for (const std::string& line : lines) RichText(line, options);
}

}  // namespace

namespace StatisticsScreen {

void SetIconLookup(IconLookup lookup) {
    Icons() = std::move(lookup);
}

void Draw(bool& open) {
    if (UiContext* ui = CurrentUi()) Draw(*ui, open);
}

void Draw(UiContext& ui, bool& open) {
    StatisticsManager* statistics = StatisticsManager::Instance;
    if (!open || !statistics) {
        // Cleared only here, so one call with the screen closed, or without a manager, is needed
        // before the lists are rebuilt on reopening.
        wasOpen = false;
        return;
    }
    if (!wasOpen) statistics->UpdateStatisticsUI();
    wasOpen = true;

    ScreenFrame frame(ui, "Statistics", open);
    bool resetKills = false;
    ListHeader(ui, "Destroyed fruits", "kills", resetKills);
    Lines(statistics->fruitsContent, "Nothing destroyed yet");

    bool resetBosses = false;
    if (statistics->isDefeatedBossesShown) {
        ImGui::Spacing();
        ImGui::Separator();
        ListHeader(ui, "Defeated bosses", "bosses", resetBosses);
        Lines(statistics->bossesContent, "");
    }
    // Asked after the lists are drawn, because the answer rebuilds them.
    if (resetKills) statistics->ResetStatisticsConfrimation(0);
    // The argument picks the list: 0 for the kills, 1 for the bosses.
    if (resetBosses) statistics->ResetStatisticsConfrimation(1);
}

}  // namespace StatisticsScreen
}  // namespace qb
