// Wrapped painters; see palette_free_art.h. Only art headers are included here.
#include "content/items/palette_free_art.h"

#include "content/art/ball_art.h"

namespace qb {

Image PaintRubberBallPicture(uint32_t seed) {
    return PaintBall(seed);
}

}  // namespace qb
