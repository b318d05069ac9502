// String lights: a strand of small glass bulbs on a dark green wire, painted as one repeat of
// a seamless strip that a line renderer draws along the strand (one bulb per repeat), and the
// little brass hooks the strand hangs from at its two ends. The bulbs are dark glass: the
// strand's glow colour, added on top when they are lit, gives them their colour.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

// One repeat, 1 unit long and half a unit across; the wire runs along its upper part and the
// bulb hangs below it. Repeats join without a seam left to right.
Image PaintStringLightStrip(uint32_t seed);
// The hook at each end of the strand: a screw plate at the top with an open hook curling up
// below it, a quarter unit square.
Image PaintStringLightHook(uint32_t seed);
// Where the strip's centre line must meet a hook, from the hook's centre in world units, so
// that the wire (in the strip's upper part) rests in the bottom of the hook's curl.
Vec2 StringLightStrandEndOffset();
// A short strand between its two hooks, with `bulbs` bulbs set close together, lit with `glow`
// added as the line's glow material adds it: the item's icon.
Image PaintStringLightsPreview(uint32_t seed, Color glow, int bulbs = 3);

}  // namespace qb
