/*
 * Keeps a paint-order list and a per-pixel map of one picture in step, so a membership test needs
 * no search of the list.
 */
#include "creatures/painted_pixels.h"

namespace qb {

void PaintedPixels::SetSize(int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    members_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), false);
    for (PixelPos p : pixels_)
        if (Inside(p)) members_[Cell(p)] = true;
}

// The bounds test must come first, because a negative coordinate cast to size_t would index far
// outside the map.
bool PaintedPixels::Contains(PixelPos position) const {
    return Inside(position) && members_[Cell(position)];
}

bool PaintedPixels::Insert(PixelPos position) {
    if (!Inside(position) || members_[Cell(position)]) return false;
    members_[Cell(position)] = true;
    pixels_.push_back(position);
    return true;
}

void PaintedPixels::Append(PixelPos position) {
    if (Inside(position)) members_[Cell(position)] = true;
    pixels_.push_back(position);
}

void PaintedPixels::Clear() {
    // Resets just the listed cells, so the list must still be full here; the size stays.
    for (PixelPos p : pixels_)
        if (Inside(p)) members_[Cell(p)] = false;
    pixels_.clear();
}

}  // namespace qb
