// The layout both crates share: a frame of boards or bars around a recessed panel. The frame
// is an eighth of the shorter side, at least 3 pixels, so small and large crates read alike.
#pragma once

#include "platform/core/math.h"

namespace qb {

struct CrateFrame {
    float frame = 0;  // thickness in pixels
    Rect panel;       // the recessed area inside the frame
};

CrateFrame LayOutCrateFrame(Rect body, int width, int height);

}  // namespace qb
