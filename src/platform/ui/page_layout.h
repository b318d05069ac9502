// PageLayout: how a paged list lays its cells out. Cells fill a page row by row, left to
// right, then the next page starts; a cell's place depends only on its index, so the order
// the caller keeps (inserting at an index, fillers kept last) is exactly the order shown.
#pragma once

#include "platform/core/math.h"

namespace qb {

struct CellPlace {
    int page = 0, row = 0, column = 0;
};

struct PageLayout {
    int columns = 1, rows = 1;

    // As many cells of `cellSize` as fit in `viewSize` with `spacing` between them (at least 1).
    static PageLayout Fit(Vec2 viewSize, Vec2 cellSize, float spacing);
    int CellsPerPage() const { return columns * rows; }
    // Pages needed for `count` cells; an empty list still shows one (empty) page.
    int PageCount(int count) const;
    CellPlace PlaceOf(int index) const;
    int PageOf(int index) const { return PlaceOf(index).page; }
};

}  // namespace qb
