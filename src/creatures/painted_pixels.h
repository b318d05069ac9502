// PaintedPixels: the pixels of one picture painted so far, in the order they were painted, with
// a membership map over the picture so that "painted already?" is one lookup. The list and the
// map change together only, so they can never disagree.
//
// Invariants:
// - A pixel is a member exactly when it lies inside the picture and is listed.
// - Insert lists a pixel once; Append may list it again (charring repaints at random and
//   healing then restores each visit), which keeps it a member.
// - Resizing rebuilds the map from the list; listed pixels outside the new size stay listed
//   but are no members.
#pragma once

#include <cstddef>
#include <vector>

namespace qb {

// An integer texture position (origin at the texture's lower left).
struct PixelPos {
    int x = 0, y = 0;
    constexpr bool operator==(const PixelPos&) const = default;
};

class PaintedPixels {
  public:
    // The picture's size in pixels; a change rebuilds the map, the same size costs nothing.
    void SetSize(int width, int height);
    bool Contains(PixelPos position) const;
    // Lists the pixel unless it is a member or outside the picture; true when it was listed.
    bool Insert(PixelPos position);
    // Lists the pixel even when it is a member already.
    void Append(PixelPos position);
    void Clear();

    const std::vector<PixelPos>& pixels() const { return pixels_; }
    size_t size() const { return pixels_.size(); }
    bool empty() const { return pixels_.empty(); }
    auto begin() const { return pixels_.begin(); }
    auto end() const { return pixels_.end(); }

  private:
    bool Inside(PixelPos p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
    size_t Cell(PixelPos p) const {
        return static_cast<size_t>(p.y) * static_cast<size_t>(width_) + static_cast<size_t>(p.x);
    }

    std::vector<PixelPos> pixels_;
    std::vector<bool> members_;  // width * height, row by row
    int width_ = 0, height_ = 0;
};

}  // namespace qb
