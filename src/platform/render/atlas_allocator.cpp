#include "platform/render/atlas_allocator.h"

#include <algorithm>

namespace qb {
namespace {
// Shelf heights are rounded up to this step so pictures of nearly the same height share one.
constexpr int kShelfStep = 4;
// A picture goes on a shelf at most this much taller than itself (in eighths of its height),
// so short pictures do not waste tall shelves while a fitting one can still be opened.
constexpr int kShelfSlackEighths = 12;
}  // namespace

std::optional<int> AtlasAllocator::TakeSpan(Shelf& shelf, int width) {
    for (size_t i = 0; i < shelf.free.size(); ++i) {
        Span& span = shelf.free[i];
        if (span.x1 - span.x0 < width) continue;
        int x = span.x0;
        span.x0 += width;
        if (span.x0 == span.x1) shelf.free.erase(shelf.free.begin() + static_cast<long>(i));
        ++shelf.placed;
        return x;
    }
    return std::nullopt;
}

std::optional<AtlasRect> AtlasAllocator::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    auto placeOn = [&](Shelf& shelf) -> std::optional<AtlasRect> {
        std::optional<int> x = TakeSpan(shelf, width);
        if (!x) return std::nullopt;
        ++placed_;
        return AtlasRect{*x, shelf.y, width, height};
    };
    // The lowest fitting shelf that is not much taller than the picture.
    const int tallest = std::max(height + kShelfStep, height * kShelfSlackEighths / 8);
    std::vector<Shelf*> candidates;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height && shelf.height <= tallest) candidates.push_back(&shelf);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Shelf* a, const Shelf* b) { return a->height < b->height; });
    for (Shelf* shelf : candidates)
        if (auto rect = placeOn(*shelf)) return rect;

    // A new shelf in the unused space on top.
    int shelfHeight = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, height_ - top_);
    if (shelfHeight >= height) {
        shelves_.push_back({top_, shelfHeight, 0, {{0, width_}}});
        top_ += shelfHeight;
        return placeOn(shelves_.back());
    }
    // Out of unused space: any shelf tall enough, however much it wastes.
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height)
            if (auto rect = placeOn(shelf)) return rect;
    return std::nullopt;
}

void AtlasAllocator::Free(const AtlasRect& rect) {
    auto it = std::find_if(shelves_.begin(), shelves_.end(),
                           [&](const Shelf& s) { return s.y == rect.y; });
    if (it == shelves_.end() || it->placed == 0) return;
    Shelf& shelf = *it;
    Span span{rect.x, rect.x + rect.width};
    auto at = std::lower_bound(shelf.free.begin(), shelf.free.end(), span.x0,
                               [](const Span& s, int x) { return s.x0 < x; });
    at = shelf.free.insert(at, span);
    // Merge with the free span after, then with the one before.
    if (at + 1 != shelf.free.end() && at->x1 == (at + 1)->x0) {
        at->x1 = (at + 1)->x1;
        shelf.free.erase(at + 1);
    }
    if (at != shelf.free.begin() && (at - 1)->x1 == at->x0) {
        (at - 1)->x1 = at->x1;
        shelf.free.erase(at);
    }
    --shelf.placed;
    --placed_;
    while (!shelves_.empty() && shelves_.back().placed == 0) {
        top_ = shelves_.back().y;
        shelves_.pop_back();
    }
}

}  // namespace qb
