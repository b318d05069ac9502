// Ground tiles, drawn repeated side by side. The grass tile is a strip of turf over soil with
// tufts standing up into transparency; the soil tile repeats in both directions and continues
// the grass tile's soil below it seamlessly (same seed). The concrete tile is the top of a floor
// slab with a lit edge and an expansion joint, repeating sideways.
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace qb {

// Tile sizes in pixels (two world units across).
inline constexpr int kGroundTileWidth = 64;
inline constexpr int kGroundTileHeight = 64;
inline constexpr int kConcreteTileHeight = 32;

// `across` and `down` paint that many repeats as one picture, identical to the single tile
// drawn repeated: for long floors drawn as one sprite.
Image PaintGrassTile(uint32_t seed, int across = 1);
Image PaintSoilTile(uint32_t seed, int across = 1, int down = 1);
Image PaintConcreteTile(uint32_t seed, int across = 1);

}  // namespace qb
