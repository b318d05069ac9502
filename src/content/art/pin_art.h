// Pins and the resize gizmo's handles. A pin is a small round brass head, lit as a dome, that
// reads at play zoom on any material; the unbreakable pin wears a red cap inside its brass rim.
// A handle is a finger-sized disc in its axis's colour with a white rim and a white double
// arrow along the way it stretches (across for width, up for height, diagonal for uniform).
#pragma once

#include "platform/core/image.h"

namespace qb {

inline constexpr float kPinHeadUnits = 0.3125f;  // ten pixels across
inline constexpr float kResizeHandleUnits = 0.75f;

Image PaintPin(bool unbreakable);
// axis 0: width, 1: height, anything else: uniform.
Image PaintResizeHandle(int axis);

}  // namespace qb
