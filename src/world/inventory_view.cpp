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
#include "platform/ui/label_fit.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_style.h"
#include "world/inventory.h"
#include "world/spawn_manager.h"

namespace qb {

namespace {
// Item names take at most this many lines under the icon.
constexpr int kLabelLines = 2;
// Widest cell, in touch targets: a longer word (a mod's item) is set smaller instead.
constexpr float kMaxCellWidth = 2.8f;

float TextWidth(std::string_view text, float fontSize) {
    return ImGui::GetFont()
        ->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, text.data(), text.data() + text.size())
        .x;
}

// A dim line of text in the middle of the space the cells would take.
void DrawEmptyPageNote(ImVec2 size, const std::string& note) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float wrap = size.x * 0.9f;
    const ImVec2 textSize = ImGui::CalcTextSize(note.c_str(), nullptr, false, wrap);
    ImGui::SetCursorScreenPos(
        {at.x + (size.x - textSize.x) * 0.5f, at.y + std::max(0.0f, (size.y - textSize.y) * 0.5f)});
    ImGui::PushStyleColor(ImGuiCol_Text, UiPalette::kTextDim);
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrap);
    ImGui::TextUnformatted(note.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::SetCursorScreenPos(at);
    ImGui::Dummy(size);  // the panel keeps its height, so it does not jump between pages
}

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
        // The tab row uses the small text size so most categories fit on one row of a phone
        // held sideways; the buttons stay at least the smallest touch target tall.
        const UiMetrics& metrics = ui.Metrics();
        const float tabHeight = std::max(metrics.minTarget, target * 0.8f);
        ImGui::SetWindowFontScale(std::max(0.8f, metrics.smallFontSize / metrics.fontSize));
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
            labelFontSize_ = metrics.smallFontSize;
            const ImVec2 cellSize{CellWidth(ui), target * 1.5f + labelFontSize_ * 0.5f};
            const ImVec2 viewSize{ImGui::GetContentRegionAvail().x,
                                  cellSize.y + style.ItemSpacing.y + target * 0.3f};
            // A press that began on a cell is forgotten at the next press or release; the
            // swipe state is read before the view tracks this frame's move.
            if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) ||
                !ImGui::IsMouseDown(ImGuiMouseButton_Left))
                pressedCell_ = -1;
            const bool swipingBefore = pageView_.IsSwiping();
            const int pageBefore = pageView_.Page();
            if (cells.empty()) {
                DrawEmptyPageNote(viewSize, EmptyPageNote());
            } else {
                pageView_.arrowsBeside = true;
                pageView_.previousLabel = "<";
                pageView_.nextLabel = ">";
                pageView_.Draw(
                    ui, "##cells", static_cast<int>(cells.size()), cellSize,
                    [&](int i, ImVec2 size) { DrawCell(cells[static_cast<size_t>(i)], size); },
                    viewSize);
            }
            PullPressedCell(ui, swipingBefore);
            if (pageView_.Page() != pageBefore) AudioManager::PlayInterface(InterfaceSound::Page);
        }
    }
    ImGui::End();
    ImGui::PopStyleVar();
}

std::string Inventory::EmptyPageNote() const {
    if (inventorySearch.searchPage)
        return "No item is called \"" + inventorySearch.text + "\". Try a shorter word.";
    const int page = currentPage();
    if (page < 0 || page >= static_cast<int>(inventoryCategories.size())) return "Nothing here.";
    const std::string name(
        ItemCategoryName(inventoryCategories[static_cast<size_t>(page)].itemCategory));
    return "Nothing in " + name + " yet. Pick another tab to find items.";
}

float Inventory::CellWidth(const UiContext& ui) {
    if (cellWidthCells_ != spawnedCells.size() || cellWidthFont_ != labelFontSize_) {
        float widest = 0;
        for (const DragCell& cell : spawnedCells)
            widest = std::max(widest, WidestWord(cell.label, labelFontSize_, TextWidth));
        const float target = ui.Metrics().touchTarget;
        // The label's side padding (DrawCell) on both sides, and a little air.
        cellWidth_ = std::clamp(widest * 1.1f + 6.0f, target * 1.5f, target * kMaxCellWidth);
        cellWidthCells_ = spawnedCells.size();
        cellWidthFont_ = labelFontSize_;
    }
    return cellWidth_;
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
    // The name takes up to two lines at the bottom, broken between words (never inside one)
    // and set smaller only when a word is wider than the cell; the icon fills what is above.
    const float pad = std::max(2.0f, size.x * 0.04f);
    const float labelArea = labelFontSize_ * kLabelLines + pad;
    const float side = std::max(0.0f, std::min(size.x - 2 * pad, size.y - labelArea - 2 * pad));
    const ImVec2 iconMin{min.x + (size.x - side) * 0.5f, min.y + pad};
    UiIcon icon = IconOfSprite(cell.image, cell.imageMirrored);
    if (icon.IsValid())
        draw->AddImage(ToImTexture(icon.glTexture), iconMin, {iconMin.x + side, iconMin.y + side},
                       icon.uv0, icon.uv1);
    const FittedLabel label = FitLabel(cell.label, size.x - 2 * pad, kLabelLines, labelFontSize_,
                                       labelFontSize_ * 0.6f, TextWidth);
    // Lines stand on the cell's bottom edge, centred, so one-line names sit by the icon's foot
    // like two-line ones.
    float lineY = min.y + size.y - pad - label.fontSize * static_cast<float>(label.lines.size());
    draw->PushClipRect(min, {min.x + size.x, min.y + size.y}, true);
    for (const std::string& line : label.lines) {
        const float w = TextWidth(line, label.fontSize);
        draw->AddText(ImGui::GetFont(), label.fontSize,
                      {min.x + std::max(pad, (size.x - w) * 0.5f), lineY}, UiPalette::kText,
                      line.c_str());
        lineY += label.fontSize;
    }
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
