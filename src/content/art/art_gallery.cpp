// The list of ready-made pictures; see art_gallery.h.
#include "content/art/art_gallery.h"

#include "content/art/ball_art.h"
#include "content/art/barrel_art.h"
#include "content/art/cardboard_box_art.h"
#include "content/art/ground_tile_art.h"
#include "content/art/icon_frame_art.h"
#include "content/art/metal_crate_art.h"
#include "content/art/plank_art.h"
#include "content/art/sky_backdrop_art.h"
#include "content/art/stone_block_art.h"
#include "content/art/wooden_crate_art.h"

namespace qb {

std::span<const ArtPiece> ArtGallery() {
    static const ArtPiece pieces[] = {
        {"wooden crate", ArtKind::Item, false, [](uint32_t s) { return PaintWoodenCrate(s); }},
        {"metal crate", ArtKind::Item, false, [](uint32_t s) { return PaintMetalCrate(s); }},
        {"cardboard box", ArtKind::Item, false, [](uint32_t s) { return PaintCardboardBox(s); }},
        {"stone block", ArtKind::Item, false, [](uint32_t s) { return PaintStoneBlock(s); }},
        {"ball", ArtKind::Item, false, [](uint32_t s) { return PaintBall(s); }},
        {"plank", ArtKind::Item, false, [](uint32_t s) { return PaintPlank(s); }},
        {"barrel", ArtKind::Item, false, [](uint32_t s) { return PaintBarrel(s); }},
        {"grass tile", ArtKind::Tile, false, [](uint32_t s) { return PaintGrassTile(s); }},
        {"soil tile", ArtKind::Tile, true, [](uint32_t s) { return PaintSoilTile(s); }},
        {"concrete tile", ArtKind::Tile, false, [](uint32_t s) { return PaintConcreteTile(s); }},
        {"sky backdrop", ArtKind::Backdrop, false, [](uint32_t s) { return PaintSkyBackdrop(s); }},
        {"icon frame", ArtKind::Interface, false, [](uint32_t) { return PaintIconFrame(); }},
        {"icon frame selected", ArtKind::Interface, false,
         [](uint32_t) {
             IconFrameStyle selected;
             selected.selected = true;
             return PaintIconFrame(selected);
         }},
    };
    return pieces;
}

}  // namespace qb
