// Stud masks and painting; see stud_art.h.
#include "content/art/stud_art.h"

#include "content/art/painter.h"

namespace qb {

// Stamps 2x2 metal studs from a list of lower-left pixels. The mask and the painting use the same
// offsets, so a shadow built from one lines up with the other; y grows upwards, so the highlight
// is at y + 1.
Mask StudMask(int width, int height, std::span<const PixelPoint> studs) {
    Mask mask(width, height);
    for (PixelPoint s : studs)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) mask.Set(s.x + dx, s.y + dy, 1);
    return mask;
}

void PaintStuds(Image& image, std::span<const PixelPoint> studs, const MaterialPalette& metal) {
    Painter painter(image);
    for (PixelPoint s : studs) {
        painter.Blend(s.x, s.y + 1, metal.highlight);
        painter.Blend(s.x + 1, s.y + 1, metal.base);
        painter.Blend(s.x, s.y, metal.shadow);
        painter.Blend(s.x + 1, s.y, metal.outline);
    }
}

}  // namespace qb
