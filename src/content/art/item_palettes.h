// Tones of the catalogue items that are not one of the base materials: painted steel, fired
// clay, leather, brass, coloured plastics, tinted glass and the like. Each is a full ramp made
// the same way as the material palettes, so the items sit beside the crates and barrels as one
// family. Tinted glass keeps the see-through body and opaque glints of plain glass.
#pragma once

#include "content/art/palette.h"

namespace qb {

enum class ItemTone {
    Clay,           // bricks
    Leather,        // suitcase
    Brass,          // lamp fittings, latches, gift ribbon gold
    Gold,           // the rare duck, trophies
    RedPaint,       // toolbox, fire-red steel
    BluePaint,      // oil drum
    GreenPaint,     // trash can, sign post
    OrangePlastic,  // traffic cone
    YellowPlastic,  // rubber duck, beach ball panels
    BluePlastic,
    WhitePlastic,
    BlackPlastic,  // beacon base, bowling ball
    RedGlass,      // beacon dome
    GreenGlass,    // bottle
    Linen,         // pillow
    PageEdge,      // book pages
    Snow,          // snow globe, snow cloud
    Galvanized,    // bucket, trash can
    Count
};

const MaterialPalette& PaletteFor(ItemTone tone);

// A see-through ramp around `tint`, made like the glass material: half-transparent body, an
// opaque rim and near-white glints.
MaterialPalette TintedGlass(Color tint);

}  // namespace qb
