// AtlasAllocator: hands out rectangles of one fixed-size page and takes them back. Pictures of
// similar heights share a shelf (a full-width row); within a shelf, freed spans merge with
// their neighbours and serve the next request that fits, so a page where pictures come and go
// stays usable instead of filling up.
//
// Invariants:
// - Placed rectangles lie inside the page and never overlap.
// - Shelves are stacked from the bottom without gaps; the empty shelves at the top are given
//   back to the unused space above them.
#pragma once

#include <optional>
#include <vector>

namespace qb {

// A rectangle of a page in pixels, origin at the lower left.
struct AtlasRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const AtlasRect&) const = default;
};

class AtlasAllocator {
  public:
    AtlasAllocator(int width, int height) : width_(width), height_(height) {}

    // A free width x height rectangle, or nullopt when none is left (or the size is empty or
    // larger than the page).
    std::optional<AtlasRect> Place(int width, int height);
    // Gives back a rectangle Place returned; the space serves later requests.
    void Free(const AtlasRect& rect);

    bool empty() const { return placed_ == 0; }
    int placedCount() const { return placed_; }

  private:
    struct Span {
        int x0, x1;  // free pixels [x0, x1)
    };
    struct Shelf {
        int y = 0, height = 0;
        int placed = 0;
        std::vector<Span> free;  // sorted by x, never touching each other
    };
    static std::optional<int> TakeSpan(Shelf& shelf, int width);

    int width_, height_;
    std::vector<Shelf> shelves_;  // bottom to top
    int top_ = 0;                 // rows from here up belong to no shelf
    int placed_ = 0;
};

}  // namespace qb
