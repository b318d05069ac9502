// The camera item's two pictures: a small charcoal video camera (a boxy body with a round lens
// looking right, a red recording light and a grip on top) and its flat monitor (a dark panel
// on a foot, with a thin silver bezel). The live picture is drawn over the monitor's screen
// rectangle in the world.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct CameraItemStyle {
    Vec2 bodyUnits{1.0f, 0.6875f};
    Vec2 monitorUnits{1.5f, 1.25f};
};

Image PaintCameraItem(uint32_t seed, const CameraItemStyle& style = {});
Image PaintCameraMonitor(uint32_t seed, const CameraItemStyle& style = {});
// The monitor's screen rectangle in world units around its picture's centre.
Rect CameraMonitorScreenRect(const CameraItemStyle& style = {});

}  // namespace qb
