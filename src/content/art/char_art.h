// The burnt look of any picture: the same shape and shading turned to charcoal, darkest at the
// rim, with grey ash on the high spots and the odd ember still glowing in the cracks. Burning
// wooden props and their burnt debris use it, so a charred crate is plainly that crate.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

// `picture` charred; transparent pixels stay transparent, the shape does not change.
Image PaintCharred(const Image& picture, uint32_t seed);

}  // namespace qb
