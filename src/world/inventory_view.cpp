// Drawing the inventory with Dear ImGui: a panel along the bottom of the screen with the
// category tabs, the search field and the flip-side switch above a paged row of cells; it
// folds down to the tab row. A press on a cell becomes a cell drag once the finger leaves the
// cell's row in any direction (or the panel), or rises a little before the row began to swipe;
// a sideways swipe that stays in the row turns the page. Every button is recorded with
// ButtonLocator for scripted presses: the tabs by their category, the cells by their item's
// name, "<" and ">" for the page arrows, "Search", "Flip side" and "inventory-fold".
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>

#include "common/audio_manager.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_style.h"
#include "world/inventory.h"
#include "world/spawn_manager.h"

namespace qb {

namespace {
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
                                         ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;
}  // namespace

void Inventory::Draw(UiContext& ui) {
    const float target = ui.Metrics().touchTarget;
    const ImGuiIO& io = ImGui::GetIO();
    const ImGuiStyle& style = ImGui::GetStyle();
    // Full width along the bottom edge, as tall as its rows need: a compact row of tabs, the
    // search field and the flip-side switch over one row of cells. Folded, only the row of
    // tabs stays, so the world gets the screen.
    ImGui::SetNextWindowPos({0, io.DisplaySize.y}, ImGuiCond_Always, {0, 1});
    ImGui::SetNextWindowSizeConstraints({io.DisplaySize.x, 0},
                                        {io.DisplaySize.x, io.DisplaySize.y});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding,
                        {style.WindowPadding.x * 0.5f, style.WindowPadding.y * 0.5f});
    drawnCellCenters_.clear();
    if (ImGui::Begin("##inventory", nullptr, kPanelFlags | ImGuiWindowFlags_AlwaysAutoResize)) {
        ReserveCurrentWindow(ui.Layout(), "inventory", UiEdge::Bottom);
        // Puts the next item of `width` on the same line when it still fits there.
        bool firstOnRow = true;
        auto place = [&](float width) {
            if (!firstOnRow) {
                float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x + width;
                if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x)
                    ImGui::SameLine();
            }
            firstOnRow = false;
        };
        // The tab row uses a smaller font so every category fits on one row of a phone held
        // sideways; the buttons stay a full touch target tall.
        const float tabHeight = std::max(kMinTouchTarget, target * 0.8f);
        ImGui::SetWindowFontScale(0.8f);
        const ImVec2 tabPadding{style.FramePadding.x * 0.5f,
                                (tabHeight - ImGui::GetFontSize()) * 0.5f};
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, tabPadding);
        place(tabHeight);
        if (ImGui::Button(folded_ ? "+##fold" : "-##fold", {tabHeight, tabHeight}))
            folded_ = !folded_;
        ButtonLocator::RecordLastItem("inventory-fold");
        const int shownPage = inventorySearch.searchPage ? -1 : currentPage();
        for (int i = 0; i < static_cast<int>(inventoryCategories.size()); ++i) {
            const char* name =
                ItemCategoryName(inventoryCategories[static_cast<size_t>(i)].itemCategory).data();
            place(ImGui::CalcTextSize(name).x + tabPadding.x * 2);
            // The open page's tab is lit; the others stay quiet.
            ImGui::PushStyleColor(ImGuiCol_Button,
                                  i == shownPage ? UiPalette::kAccent : UiPalette::kPanelRaised);
            ImGui::PushID(i);
            if (ImGui::Button(name)) {
                OpenPage(i);
                folded_ = false;
            }
            ButtonLocator::RecordLastItem(name);
            ImGui::PopID();
            ImGui::PopStyleColor();
        }
        place(target * 2.6f);
        std::array<char, 128> buffer{};
        std::strncpy(buffer.data(), inventorySearch.text.c_str(), buffer.size() - 1);
        ImGui::SetNextItemWidth(target * 2.6f);
        if (ImGui::InputTextWithHint("##search", "Search", buffer.data(), buffer.size())) {
            OnSearchInput(buffer.data());
            folded_ = false;
        }
        ButtonLocator::RecordLastItem("Search");
        if (SpawnManager* spawner = SpawnManager::Instance) {
            // A lit button while the flip side is on: new items face left.
            const char* label = "Flip";
            place(ImGui::CalcTextSize(label).x + tabPadding.x * 2);
            ImGui::PushStyleColor(
                ImGuiCol_Button, spawner->isFlipped ? UiPalette::kAccent : UiPalette::kPanelRaised);
            if (ImGui::Button(label)) spawner->FlipSide();
            ButtonLocator::RecordLastItem("Flip side");  // "Flip" is the context menu's row
            ImGui::PopStyleColor();
        }
        ImGui::PopStyleVar();
        ImGui::SetWindowFontScale(1.0f);

        if (!folded_) {
            // Copied: a press may open another page while the cells are drawn.
            const std::vector<int> cells = shownCells();
            const ImVec2 cellSize{target * 1.5f, target * 1.5f};
            const ImVec2 viewSize{ImGui::GetContentRegionAvail().x,
                                  cellSize.y + style.ItemSpacing.y + target * 0.3f};
            // A press that began on a cell is forgotten at the next press or release; the
            // swipe state is read before the view tracks this frame's move.
            if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) ||
                !ImGui::IsMouseDown(ImGuiMouseButton_Left))
                pressedCell_ = -1;
            const bool swipingBefore = pageView_.IsSwiping();
            const int pageBefore = pageView_.Page();
            pageView_.arrowsBeside = true;
            pageView_.previousLabel = "<";
            pageView_.nextLabel = ">";
            pageView_.Draw(
                ui, "##cells", static_cast<int>(cells.size()), cellSize,
                [&](int i, ImVec2 size) { DrawCell(cells[static_cast<size_t>(i)], size); },
                viewSize);
            PullPressedCell(ui, swipingBefore);
            if (pageView_.Page() != pageBefore) AudioManager::PlayInterface(InterfaceSound::Page);
        }
    }
    ImGui::End();
    ImGui::PopStyleVar();
}

bool Inventory::LastDrawnCellCenter(int cellIndex, ImVec2& center) const {
    for (auto& [index, c] : drawnCellCenters_) {
        if (index != cellIndex) continue;
        center = c;
        return true;
    }
    return false;
}

void Inventory::Update() {
    if (const Input* input = CurrentInput()) CarryDraggedCell(CurrentUi(), *input);
}

void Inventory::DrawCell(int cellIndex, ImVec2 size) {
    DragCell& cell = spawnedCells[static_cast<size_t>(cellIndex)];
    const ImVec2 min = ImGui::GetCursorScreenPos();
    drawnCellCenters_.push_back({cellIndex, {min.x + size.x * 0.5f, min.y + size.y * 0.5f}});
    ImGui::InvisibleButton("##cell", size);
    ButtonLocator::RecordLastItem(cell.label);
    const bool active = ImGui::IsItemActive();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(min, {min.x + size.x, min.y + size.y},
                        active ? UiPalette::kAccentActive : UiPalette::kPanelRaised,
                        ImGui::GetStyle().FrameRounding);
    const float side = std::min(size.x, size.y - ImGui::GetFontSize()) * 0.8f;
    const ImVec2 iconMin{min.x + (size.x - side) * 0.5f, min.y + side * 0.1f};
    UiIcon icon = IconOfSprite(cell.image, cell.imageMirrored);
    if (icon.IsValid())
        draw->AddImage(ToImTexture(icon.glTexture), iconMin, {iconMin.x + side, iconMin.y + side},
                       icon.uv0, icon.uv1);
    // Names are set small so most fit under the icon; a long one is cut at the cell's edge.
    const char* label = cell.label.c_str();
    const float labelFontSize = ImGui::GetFontSize() * 0.72f;
    ImVec2 labelSize = ImGui::GetFont()->CalcTextSizeA(labelFontSize, FLT_MAX, 0.0f, label);
    float labelX = min.x + std::max(2.0f, (size.x - labelSize.x) * 0.5f);
    draw->PushClipRect(min, {min.x + size.x - 2.0f, min.y + size.y}, true);
    draw->AddText(ImGui::GetFont(), labelFontSize, {labelX, min.y + size.y - labelFontSize * 1.25f},
                  UiPalette::kText, label);
    draw->PopClipRect();

    if (ImGui::IsItemActivated()) {
        pressedCell_ = cellIndex;
        pressStart_ = ImGui::GetIO().MousePos;
        pressRowTop_ = min.y;
        pressRowBottom_ = min.y + size.y;
    }
}

void Inventory::PullPressedCell(const UiContext& ui, bool swipingBefore) {
    if (pressedCell_ < 0 || draggedCell >= 0 || !ImGui::IsMouseDown(ImGuiMouseButton_Left)) return;
    // The row follows a sideways swipe, so the finger is still on the pressed cell when it
    // leaves the row: any direction out of the row pulls that cell. A quick rise counts too
    // until the row has begun to swipe, so a pull that is mostly upwards starts at once.
    const ImVec2 now = ImGui::GetIO().MousePos;
    const bool leftRow = now.y < pressRowTop_ || now.y > pressRowBottom_;
    const bool rose = !swipingBefore && pressStart_.y - now.y > ui.Metrics().touchTarget * 0.4f;
    const bool offPanel = !ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    if (!leftRow && !rose && !offPanel) return;
    DragCell& cell = spawnedCells[static_cast<size_t>(pressedCell_)];
    if (cell.BeginDrag(scene(), pressedCell_)) {
        pressedCell_ = -1;
        pageView_.CancelSwipe();  // the page stays put under a cell being dragged out
    }
}

void Inventory::CarryDraggedCell(const UiContext* ui, const Input& input) {
    if (draggedCell < 0 || draggedCell >= static_cast<int>(spawnedCells.size())) return;
    DragCell& cell = spawnedCells[static_cast<size_t>(draggedCell)];
    if (input.IsPointerHeld()) {
        cell.Drag(scene());
        return;
    }
    // Released: over the world it spawns there; back over the interface it is put away.
    bool overInterface = ui && ui->IsScreenPointOverUi(input.PointerPosition());
    cell.EndDrag(scene(), draggedCell, !overInterface);
    pressedCell_ = -1;
}

}  // namespace qb
