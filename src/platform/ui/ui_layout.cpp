// The per-frame panel layout. Placement tries a handful of positions: the preferred one, and
// for each reservation the positions just beside each of its four sides, combined on both axes.
// A panel that has to move therefore lands flush against what it avoids (plus the gap), which
// is where a player expects it; with the dozen panels of a HUD this is a few thousand tests.
#include "platform/ui/ui_layout.h"

#include <imgui.h>

#include <limits>

#include "platform/core/assert.h"

namespace qb {

float UiRect::OverlapArea(const UiRect& other) const {
    const float w = std::min(max.x, other.max.x) - std::max(min.x, other.min.x);
    const float h = std::min(max.y, other.max.y) - std::max(min.y, other.min.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

void UiLayout::BeginFrame(Vec2 displaySize) {
    displaySize_ = displaySize;
    reserved_.clear();
}

void UiLayout::Reserve(std::string_view id, const UiRect& rect, UiEdge edge) {
    QB_ASSERT(!Find(id), "a panel reserved its rectangle twice in one frame");
    reserved_.push_back({std::string(id), rect, edge});
}

std::optional<UiRect> UiLayout::Find(std::string_view id) const {
    for (const UiReservation& r : reserved_)
        if (r.id == id) return r.rect;
    return std::nullopt;
}

UiRect UiLayout::FreeArea() const {
    UiRect free = Display();
    for (const UiReservation& r : reserved_) {
        switch (r.edge) {
            case UiEdge::None:
                break;
            case UiEdge::Left:
                free.min.x = std::clamp(r.rect.max.x, free.min.x, free.max.x);
                break;
            case UiEdge::Right:
                free.max.x = std::clamp(r.rect.min.x, free.min.x, free.max.x);
                break;
            case UiEdge::Top:
                free.min.y = std::clamp(r.rect.max.y, free.min.y, free.max.y);
                break;
            case UiEdge::Bottom:
                free.max.y = std::clamp(r.rect.min.y, free.min.y, free.max.y);
                break;
        }
    }
    return free;
}

UiRect UiLayout::Place(Vec2 size, Vec2 preferred, const UiPlacement& how) const {
    // Inside the display less the gap; a panel bigger than that keeps its top-left corner in.
    const Vec2 low{how.gap, how.gap};
    const Vec2 high{std::max(low.x, displaySize_.x - how.gap - size.x),
                    std::max(low.y, displaySize_.y - how.gap - size.y)};
    std::vector<float> xs{preferred.x}, ys{preferred.y};
    for (const UiReservation& r : reserved_) {
        xs.insert(xs.end(), {r.rect.max.x + how.gap, r.rect.min.x - how.gap - size.x});
        ys.insert(ys.end(), {r.rect.max.y + how.gap, r.rect.min.y - how.gap - size.y});
    }
    UiRect best = UiRect::At(
        {std::clamp(preferred.x, low.x, high.x), std::clamp(preferred.y, low.y, high.y)}, size);
    float bestCovered = std::numeric_limits<float>::max(), bestCost = bestCovered;
    for (float y : ys) {
        for (float x : xs) {
            const UiRect rect =
                UiRect::At({std::clamp(x, low.x, high.x), std::clamp(y, low.y, high.y)}, size);
            float covered = 0;
            for (const UiReservation& r : reserved_) covered += rect.OverlapArea(r.rect);
            const Vec2 move = rect.min - preferred;
            const float cost =
                std::abs(move.x) * how.moveCost.x + std::abs(move.y) * how.moveCost.y;
            // Strictly better only, so equal candidates keep the earlier one: the result does
            // not depend on anything but the reservations and their order.
            if (covered < bestCovered || (covered == bestCovered && cost < bestCost)) {
                best = rect;
                bestCovered = covered;
                bestCost = cost;
            }
        }
    }
    return best;
}

void ReserveCurrentWindow(UiLayout& layout, std::string_view id, UiEdge edge) {
    const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    layout.Reserve(id, UiRect::At({pos.x, pos.y}, {size.x, size.y}), edge);
}

}  // namespace qb
