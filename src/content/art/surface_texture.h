// Material surface detail as light levels: wood grain, brushed metal, speckle and mottling.
// Each adds into a LightField within a shape, in whole-step strokes or sparse dots, so the detail
// shows as crisp palette pixels rather than per-pixel colour noise. All of it is a pure function
// of the seed. Where a tile must repeat seamlessly, `wrapWidth`/`wrapHeight` (pixels, 0 = none)
// make the texture periodic; they must be multiples of the texture's cell size.
#pragma once

#include <cstdint>

#include "content/art/light_field.h"
#include "content/art/mask.h"
#include "platform/core/math.h"

namespace qb {

struct WoodGrain {
    Vec2 along{1, 0};         // direction the fibres run in the picture
    float spacing = 4.0f;     // pixels between grain lines across the fibres
    float waviness = 1.2f;    // how far lines wander, in grain spacings
    float continuity = 0.6f;  // 0..1: how much of each line is drawn; gaps keep it from striping
    float depth = 1.0f;       // levels a grain line darkens
    int knots = 0;            // dark knots with grain swirling around them
};
void AddWoodGrain(LightField& light, const Mask& shape, uint32_t seed, const WoodGrain& grain = {});

// Sparse thin bright streaks along x (or y when `vertical`): the look of brushed sheet metal.
void AddBrushedStreaks(LightField& light, const Mask& shape, uint32_t seed, bool vertical = false,
                       float depth = 0.6f);

struct Speckle {
    float darkDensity = 0.06f;   // fraction of pixels a level darker
    float lightDensity = 0.03f;  // fraction of pixels a level lighter
    float depth = 1.0f;
    int wrapWidth = 0;
    int wrapHeight = 0;
};
// Isolated single pixels: stone grit, concrete aggregate, cardboard fibre.
void AddSpeckle(LightField& light, const Mask& shape, uint32_t seed, const Speckle& speckle = {});

struct Mottle {
    float cellSize = 8.0f;  // pixels per noise cell; larger gives broader patches
    float depth = 1.0f;     // levels between the lightest and darkest patch
    int wrapWidth = 0;
    int wrapHeight = 0;
};
// Broad light and dark patches: weathering on stone, damp in soil.
void AddMottle(LightField& light, const Mask& shape, uint32_t seed, const Mottle& mottle = {});

}  // namespace qb
