// PagedScrollView: a horizontally paged grid of cells (inventory items, saved maps). Cells
// fill each page row by row in index order (page_layout.h); below the page (or beside it, see
// arrowsBeside) are the previous and next arrows and one dot per page, and a horizontal swipe
// across the page turns it. The
// view holds no cells: the caller keeps the list, so its order is exactly what is shown.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>

#include "platform/ui/page_layout.h"

namespace qb {

class UiContext;

class PagedScrollView {
  public:
    // Draws cell `index` at the cursor, `size` points, inside its own ID scope.
    using DrawCell = std::function<void(int index, ImVec2 size)>;

    // Draws the view at the cursor; `size` 0 on an axis fills what is left of the window.
    void Draw(UiContext& ui, const char* id, int count, ImVec2 cellSize, const DrawCell& drawCell,
              ImVec2 size = {0, 0});

    // Arrows at the left and right of the page instead of below it, with only a thin row of
    // dots under the page: a one-row strip of cells then takes little height.
    bool arrowsBeside = false;
    // Labels the arrows are recorded under with ButtonLocator while they can turn the page;
    // empty: not recorded.
    std::string previousLabel, nextLabel;

    int Page() const { return page_; }
    int PageCount() const { return pageCount_; }
    // A swipe is under way: the press moved sideways past the swipe threshold.
    bool IsSwiping() const { return swiping_; }
    // Forgets a swipe in progress: the press became something else (a cell dragged out).
    void CancelSwipe() {
        swipeArmed_ = swiping_ = false;
        swipeOffset_ = 0;
    }
    // Turns to a page (clamped at the next Draw).
    void SetPage(int page) { page_ = page; }
    // Turns to the page that holds cell `index`, by the layout of the last Draw.
    void ShowCell(int index) { page_ = layout_.PageOf(index); }

  private:
    void TrackSwipe(const UiContext& ui, ImVec2 pageMin, ImVec2 pageMax);
    PageLayout layout_;
    int page_ = 0;
    int pageCount_ = 1;
    bool swipeArmed_ = false, swiping_ = false;
    float swipeStartX_ = 0, swipeOffset_ = 0;
};

}  // namespace qb
