// The frame behind an item icon in the catalogue and toolbars: a flat rounded tile with a dark
// rim, a lit top edge and a shaded bottom edge and, when selected, an accent rim. It is drawn by
// the same painter as the items but without an outline pass: the rim is the frame's own border.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct IconFrameStyle {
    int size = 64;            // pixels across; the frame is square
    float cornerRadius = 10;  // pixels
    int rimWidth = 2;         // pixels
    bool selected = false;
    Color face{0.23f, 0.26f, 0.34f, 1};
    Color rim{0.10f, 0.11f, 0.15f, 1};
    Color accent{0.96f, 0.72f, 0.24f, 1};
};

Image PaintIconFrame(const IconFrameStyle& style = {});

}  // namespace qb
