// Pictures of what the special explosives leave behind: the nail a nail grenade throws and the
// translucent ring of a nuclear shockwave. Flashes, sparks and smoke use the glow and puff
// pictures of particle_art.h and fire_particle_art.h.
#pragma once

#include "platform/core/image.h"

namespace qb {

inline constexpr int kNailPixelsLong = 10;

// A steel nail lying along +x, its head on the left: kNailPixelsLong by 3 pixels.
Image PaintNail();
// A ring `diameter` pixels across: a bright rim fading inwards into a faint haze, clear at the
// very centre, so that a scaled-up ring reads as a wave front sweeping outwards.
Image PaintShockwaveRing(int diameter);

}  // namespace qb
