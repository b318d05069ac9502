// The working surface of a generator: a transparent picture made of an area (an item's body, or
// one repeat of a tile) with padding around it, plus masks and light fields of the same size.
// Items use one pixel of padding for their outline and keep it; tiles paint with wide padding,
// every texture repeating at the tile size, then cut the area out, so edge-aware passes (bevels,
// cast shadows, outlines) see the neighbouring repeat and the tile joins without a seam.
#pragma once

#include "content/art/light_field.h"
#include "content/art/mask.h"
#include "content/art/outline.h"
#include "content/art/painter.h"
#include "content/art/palette.h"
#include "platform/core/image.h"

namespace qb {

class ArtCanvas {
  public:
    ArtCanvas(int areaWidth, int areaHeight, int padding);

    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }
    // The area in picture pixels.
    Rect Area() const { return area_; }
    Image& Picture() { return picture_; }

    Mask NewMask() const { return Mask(picture_.width, picture_.height); }
    LightField NewLight() const { return LightField(picture_.width, picture_.height); }
    Painter Paint() { return Painter(picture_); }
    // The shape in the palette tones its light field picks.
    void PaintSurface(const Mask& shape, const LightField& light, const MaterialPalette& palette,
                      float dither = 0);

    // Both hand the picture over and leave the canvas empty.
    // The whole picture after the outline pass: items.
    Image TakeOutlined(const OutlineSettings& settings = {});
    // The area alone, cut out of the padding: tiles and backdrops.
    Image TakeArea();

  private:
    Image picture_;
    Rect area_;
};

}  // namespace qb
