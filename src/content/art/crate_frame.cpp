/*
 * Insets the body by one frame thickness on each side, so a 64 by 48 crate gets 6-pixel boards
 * around a 52 by 36 panel.
 */
#include "content/art/crate_frame.h"

#include <algorithm>

namespace qb {

CrateFrame LayOutCrateFrame(Rect body, int width, int height) {
    CrateFrame c;
    c.frame = static_cast<float>(
        std::max(3, RoundToInt(static_cast<float>(std::min(width, height)) / 8.0f)));
    c.panel = {body.x + c.frame, body.y + c.frame, body.width - 2 * c.frame,
               body.height - 2 * c.frame};
    return c;
}

}  // namespace qb
