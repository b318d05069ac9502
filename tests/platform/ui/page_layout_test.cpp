// Paged grids place cells by index alone, row by row, page after page, so the caller's order
// is the order shown.
#include "platform/ui/page_layout.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(PageLayout, FitsWhatTheViewHolds) {
    EXPECT_EQ(PageLayout::Fit({330, 210}, {100, 100}, 10).columns, 3);  // 3*100 + 2*10 = 320
    EXPECT_EQ(PageLayout::Fit({330, 210}, {100, 100}, 10).rows, 2);
    EXPECT_EQ(PageLayout::Fit({319, 100}, {100, 100}, 10).columns, 2);
    EXPECT_EQ(PageLayout::Fit({50, 50}, {100, 100}, 10).CellsPerPage(), 1);  // never zero
    EXPECT_EQ(PageLayout::Fit({500, 500}, {0, 0}, 0).CellsPerPage(), 1);
}

TEST(PageLayout, PlacesCellsRowByRowThenPageByPage) {
    const PageLayout layout{3, 2};
    struct Case {
        int index, page, row, column;
    };
    const Case cases[] = {{0, 0, 0, 0}, {2, 0, 0, 2}, {3, 0, 1, 0},
                          {5, 0, 1, 2}, {6, 1, 0, 0}, {13, 2, 0, 1}};
    for (const Case& c : cases) {
        const CellPlace p = layout.PlaceOf(c.index);
        EXPECT_EQ(p.page, c.page) << c.index;
        EXPECT_EQ(p.row, c.row) << c.index;
        EXPECT_EQ(p.column, c.column) << c.index;
    }
    EXPECT_EQ(layout.PageCount(0), 1);
    EXPECT_EQ(layout.PageCount(6), 1);
    EXPECT_EQ(layout.PageCount(7), 2);
}

}  // namespace
}  // namespace qb
