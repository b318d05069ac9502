// Paging: the layout is refitted every frame from the space available, so rotating or resizing the
// window changes how many cells a page holds but never their order.
#include "platform/ui/paged_scroll_view.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/button_locator.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {
constexpr float kTurnFraction = 0.15f;  // of the page width: a shorter swipe springs back
}

void PagedScrollView::Draw(UiContext& ui, const char* id, int count, ImVec2 cellSize,
                           const DrawCell& drawCell, ImVec2 size) {
    const UiMetrics& m = ui.Metrics();
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::PushID(id);
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    if (size.x <= 0) size.x = avail.x;
    if (size.y <= 0) size.y = avail.y;
    const ImVec2 viewOrigin = ImGui::GetCursorScreenPos();
    const float spacing = style.ItemSpacing.x;
    const float arrowWidth = ImGui::GetFrameHeight();
    const float stripHeight = arrowsBeside ? m.touchTarget * 0.3f : m.touchTarget;
    const float inset = arrowsBeside ? arrowWidth + spacing : 0.0f;
    const ImVec2 origin{viewOrigin.x + inset, viewOrigin.y};
    // The page is at least one cell high, so a view given too little height grows past size.y
    // instead of cutting its only row.
    const ImVec2 pageSize{size.x - 2 * inset,
                          std::max(cellSize.y, size.y - stripHeight - style.ItemSpacing.y)};

    // The order matters: the page count follows from the new layout, and the clamp needs that
    // count. SetPage(), ShowCell() and a shrunken list can all leave page_ out of range until
    // here, and TrackSwipe() compares it with both ends.
    layout_ = PageLayout::Fit({pageSize.x, pageSize.y}, {cellSize.x, cellSize.y}, spacing);
    pageCount_ = layout_.PageCount(count);
    page_ = std::clamp(page_, 0, pageCount_ - 1);
    const ImVec2 pageMax{origin.x + pageSize.x, origin.y + pageSize.y};
    // Runs before the cells are submitted, so a press that has just become a swipe loses its
    // active item before the cell can react, and a page turned by the release is drawn in this
    // same frame.
    TrackSwipe(ui, origin, pageMax);

    // The grid is centred on the page and follows the finger while it swipes.
    const float gridWidth = layout_.columns * cellSize.x + (layout_.columns - 1) * spacing;
    // Spare width is split evenly: on a page 500 wide, four cells of 110 with spacing 10 take 470
    // and start 15 in. A grid wider than the page starts at its left edge.
    const float left = origin.x + std::max(0.0f, (pageSize.x - gridWidth) * 0.5f) + swipeOffset_;
    ImGui::PushClipRect(origin, pageMax, true);
    const int first = page_ * layout_.CellsPerPage();
    // The last page may be partly filled, and an empty list draws no cell at all.
    const int last = std::min(count, first + layout_.CellsPerPage());
    for (int index = first; index < last; ++index) {
        const CellPlace place = layout_.PlaceOf(index);
        ImGui::SetCursorScreenPos({left + place.column * (cellSize.x + spacing),
                                   origin.y + place.row * (cellSize.y + style.ItemSpacing.y)});
        // The ID comes from the index in the whole list, not the slot on the page, so cells on
        // different pages never share ImGui state.
        ImGui::PushID(index);
        ImGui::BeginGroup();
        drawCell(index, cellSize);
        ImGui::EndGroup();
        ImGui::PopID();
    }
    ImGui::PopClipRect();

    // Arrows at both ends of the strip below, or at both sides of the page; a dot per page.
    const float stripY = origin.y + pageSize.y + style.ItemSpacing.y;
    const float arrowY = arrowsBeside ? origin.y + (pageSize.y - arrowWidth) * 0.5f : stripY;
    ImGui::SetCursorScreenPos({viewOrigin.x, arrowY});
    // Taken before either arrow can change page_, so both arrows are judged by the page whose
    // cells were just drawn. Disabling an arrow at its end is what keeps page_ in range here; the
    // new page's cells appear at the next Draw.
    const bool canGoBack = page_ > 0, canGoOn = page_ < pageCount_ - 1;
    ImGui::BeginDisabled(!canGoBack);
    if (ImGui::ArrowButton("previous", ImGuiDir_Left)) --page_;
    if (canGoBack && !previousLabel.empty()) ButtonLocator::RecordLastItem(previousLabel);
    ImGui::EndDisabled();
    ImGui::SetCursorScreenPos({viewOrigin.x + size.x - arrowWidth, arrowY});
    ImGui::BeginDisabled(!canGoOn);
    if (ImGui::ArrowButton("next", ImGuiDir_Right)) ++page_;
    if (canGoOn && !nextLabel.empty()) ButtonLocator::RecordLastItem(nextLabel);
    ImGui::EndDisabled();

    ImDrawList* draw = ImGui::GetWindowDrawList();
    const float dotsRoom = size.x - 2 * (arrowWidth + spacing);
    // Many pages squeeze the dots together: with a touch target of 40 the pitch is 18, but 30
    // pages in a room of 300 get 10 each.
    const float pitch = std::min(0.45f * m.touchTarget, dotsRoom / std::max(1, pageCount_));
    const float dotRadius = std::max(2.0f, std::min(pitch * 0.28f, stripHeight * 0.3f));
    float x = viewOrigin.x + size.x * 0.5f - pitch * (pageCount_ - 1) * 0.5f;
    for (int p = 0; p < pageCount_; ++p, x += pitch)
        draw->AddCircleFilled({x, stripY + stripHeight * 0.5f},
                              p == page_ ? dotRadius * 1.4f : dotRadius,
                              p == page_ ? UiPalette::kText : UiPalette::kTextDim, 20);

    ImGui::SetCursorScreenPos({viewOrigin.x, stripY + stripHeight});
    // Moving the cursor alone does not claim space in ImGui; this empty item makes the window
    // count the whole view.
    ImGui::Dummy({size.x, 0});
    ImGui::PopID();
}

void PagedScrollView::TrackSwipe(const UiContext& ui, ImVec2 pageMin, ImVec2 pageMax) {
    const ImGuiIO& io = ImGui::GetIO();
    const float width = pageMax.x - pageMin.x;
    // Only a press that begins on the page arms a swipe, so dragging in from the arrows or from
    // elsewhere never turns it.
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
        ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
        ImRect(pageMin, pageMax).Contains(io.MousePos)) {
        swipeArmed_ = true;
        swiping_ = false;
        swipeStartX_ = io.MousePos.x;
    }
    if (!swipeArmed_) return;
    const float dx = io.MousePos.x - swipeStartX_;
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        // Half a touch target separates a tap from a swipe. Once passed, swiping_ holds until
        // release, even if the finger comes back to its start.
        if (!swiping_ && std::fabs(dx) > 0.5f * ui.Metrics().touchTarget) {
            swiping_ = true;
            ImGui::ClearActiveID();  // the cell the swipe began on must not be tapped
        }
        // Resist past the first and last page.
        const bool beyondEnd = (dx > 0 && page_ == 0) || (dx < 0 && page_ == pageCount_ - 1);
        // At either end the page follows at 0.3 of the finger's distance: a pull of 100 moves it
        // 30.
        swipeOffset_ = swiping_ ? (beyondEnd ? dx * 0.3f : dx) : 0.0f;
        return;
    }
    // Moving left goes to the next page. On a page 400 wide the finger must end more than 60 from
    // its start; the clamp below absorbs a swipe past either end.
    if (swiping_ && std::fabs(dx) > kTurnFraction * width) page_ += dx < 0 ? 1 : -1;
    page_ = std::clamp(page_, 0, pageCount_ - 1);
    swipeArmed_ = swiping_ = false;
    swipeOffset_ = 0;
}

}  // namespace qb
