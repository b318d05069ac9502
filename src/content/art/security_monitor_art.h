// The security monitor: a chunky cream-coloured monitor on a short stand, its screen dark and
// faintly lined when nothing is shown on it, with a power light and two knobs under the screen.
// The live picture is drawn over the screen's rectangle in the world.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct SecurityMonitorStyle {
    Vec2 sizeUnits{1.25f, 1.125f};
};

Image PaintSecurityMonitor(uint32_t seed, const SecurityMonitorStyle& style = {});
// The screen's rectangle in world units around the picture's centre.
Rect MonitorScreenRect(const SecurityMonitorStyle& style = {});

}  // namespace qb
