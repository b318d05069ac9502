// Canvas set-up and hand-over; see art_canvas.h.
#include "content/art/art_canvas.h"

#include <utility>

namespace qb {

// Holds one picture, bigger than its area by the padding on all four sides, that generators paint
// through masks and light fields before taking it outlined or cropped.
ArtCanvas::ArtCanvas(int areaWidth, int areaHeight, int padding)
    : picture_(areaWidth + 2 * padding, areaHeight + 2 * padding),
      area_{static_cast<float>(padding), static_cast<float>(padding), static_cast<float>(areaWidth),
            static_cast<float>(areaHeight)} {}

void ArtCanvas::PaintSurface(const Mask& shape, const LightField& light,
                             const MaterialPalette& palette, float dither) {
    Paint().FillTones(shape, light, palette, dither);
}

Image ArtCanvas::TakeOutlined(const OutlineSettings& settings) {
    AddOutline(picture_, settings);
    // The exchange leaves a definite empty image behind, which a bare move would not promise.
    return std::exchange(picture_, Image{});
}

Image ArtCanvas::TakeArea() {
    int x0 = static_cast<int>(area_.x), y0 = static_cast<int>(area_.y);
    Image area(static_cast<int>(area_.width), static_cast<int>(area_.height));
    // With padding 1, area pixel (0, 0) comes from picture pixel (1, 1).
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) area.At(x, y) = picture_.Get(x0 + x, y0 + y);
    picture_ = Image{};
    return area;
}

}  // namespace qb
