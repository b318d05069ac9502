// Grid fitting for paged views: counts are at least 1, so a view too small for one cell still
// shows one per page instead of dividing by zero.
#include "platform/ui/page_layout.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {
int FitCount(float available, float cell, float spacing) {
    if (!(cell > 0) || !(available > 0)) return 1;
    const float n = std::floor((available + spacing) / (cell + std::max(0.0f, spacing)));
    return std::max(1, static_cast<int>(std::min(n, 1000.0f)));
}
}  // namespace

PageLayout PageLayout::Fit(Vec2 viewSize, Vec2 cellSize, float spacing) {
    return {FitCount(viewSize.x, cellSize.x, spacing), FitCount(viewSize.y, cellSize.y, spacing)};
}

int PageLayout::PageCount(int count) const {
    const int perPage = CellsPerPage();
    return count <= 0 ? 1 : (count + perPage - 1) / perPage;
}

CellPlace PageLayout::PlaceOf(int index) const {
    const int perPage = CellsPerPage();
    const int slot = std::max(0, index) % perPage;
    return {std::max(0, index) / perPage, slot / columns, slot % columns};
}

}  // namespace qb
