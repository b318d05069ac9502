// Bevel plus grain; see board_light.h.
#include "content/art/board_light.h"

#include "content/art/shading.h"
#include "content/art/surface_texture.h"

namespace qb {

// Lays the bevel and then the grain into a fresh field of the board's size, and returns it
// unpainted so that callers can add shadows before colouring.
LightField BoardLight(const Mask& board, Vec2 along, uint32_t seed, const BoardStyle& style) {
    LightField light(board.width, board.height);
    AddBevel(light, board, style.litWidth, style.shadowWidth);
    WoodGrain grain;
    grain.along = along;
    grain.spacing = style.grainSpacing;
    grain.knots = style.knots;
    AddWoodGrain(light, board, seed, grain);
    return light;
}

}  // namespace qb
