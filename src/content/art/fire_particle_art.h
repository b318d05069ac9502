// Particle pictures of fire and breakage: a tongue of flame, a puff of smoke, a blob of
// extinguisher foam, a glint of broken glass and a chip of wood. Flat bands of colour like the
// other effect pictures, bright enough to read over the world.
#pragma once

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

// A flame tongue, 7 x 11 pixels: white-yellow core, orange body, red tip and edges.
Image PaintFlameTongue();
// A soft grey smoke puff `diameter` pixels across.
Image PaintSmokePuff(int diameter);
// A white foam blob, 5 x 5 pixels, shaded blue-grey underneath.
Image PaintFoamBlob();
// A 3 x 2 splinter of broken glass: pale cyan with a white glint.
Image PaintGlassGlint();
// A 3 x 2 wood chip in `color`, darker underneath.
Image PaintChip(Color color);

}  // namespace qb
