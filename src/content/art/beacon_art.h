// The flashing beacon: a warning light with a black base and a red glass dome over a bulb and
// its polished reflector. The flash itself is a glow laid over the dome that the beacon shows
// and hides.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

struct BeaconStyle {
    Vec2 sizeUnits{0.625f, 0.75f};
};

Image PaintBeacon(uint32_t seed, const BeaconStyle& style = {});
// The dome's centre in world units from the picture's centre: where the flash glow and the
// light sit.
Vec2 BeaconDomeOffset(const BeaconStyle& style = {});
// The flash: the lit dome and its halo, drawn over the beacon.
Image PaintBeaconFlash();

}  // namespace qb
