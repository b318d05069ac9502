// A size in whole pixels (or window points): windows, drawables, render targets.
#pragma once

namespace qb {

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr float Aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

}  // namespace qb
