// The list of ready-made pictures; see art_gallery.h.
#include "content/art/art_gallery.h"

#include "content/art/anvil_art.h"
#include "content/art/ball_art.h"
#include "content/art/balloon_art.h"
#include "content/art/barbell_plate_art.h"
#include "content/art/barrel_art.h"
#include "content/art/beach_ball_art.h"
#include "content/art/beacon_art.h"
#include "content/art/blade_art.h"
#include "content/art/book_art.h"
#include "content/art/bowling_ball_art.h"
#include "content/art/brick_art.h"
#include "content/art/bucket_art.h"
#include "content/art/cardboard_box_art.h"
#include "content/art/concrete_slab_art.h"
#include "content/art/firearm_art.h"
#include "content/art/football_art.h"
#include "content/art/gift_box_art.h"
#include "content/art/glass_bottle_art.h"
#include "content/art/ground_tile_art.h"
#include "content/art/gun_attachment_art.h"
#include "content/art/icon_frame_art.h"
#include "content/art/jam_jar_art.h"
#include "content/art/ladder_art.h"
#include "content/art/lantern_art.h"
#include "content/art/metal_crate_art.h"
#include "content/art/metal_pipe_art.h"
#include "content/art/oil_drum_art.h"
#include "content/art/pillow_art.h"
#include "content/art/plank_art.h"
#include "content/art/rubber_duck_art.h"
#include "content/art/security_monitor_art.h"
#include "content/art/shop_sign_art.h"
#include "content/art/sky_backdrop_art.h"
#include "content/art/snow_cloud_art.h"
#include "content/art/snow_globe_art.h"
#include "content/art/stone_block_art.h"
#include "content/art/suitcase_art.h"
#include "content/art/table_art.h"
#include "content/art/toolbox_art.h"
#include "content/art/traffic_cone_art.h"
#include "content/art/trash_can_art.h"
#include "content/art/tyre_art.h"
#include "content/art/watermelon_art.h"
#include "content/art/wooden_chair_art.h"
#include "content/art/wooden_crate_art.h"

namespace qb {

// Builds one constant table that pairs a name and some facts about a picture with a function that
// paints it, so a caller can draw any entry from a seed alone without knowing its generator or
// style type. Nothing is painted when the table is built or returned; the work happens each time a
// caller runs an entry's paint function, and no result is kept here. Entries share no state, so
// they can be painted in any order. Several entries may lead to the same generator and differ only
// in the model, kind or style they pass.
std::span<const ArtPiece> ArtGallery() {
    // The table is static because the span returned below only points at it; a plain local array
    // would be gone by the time the caller read it. Each generator is wrapped in a lambda because
    // it takes more than a seed, and default arguments are not part of a function pointer's type,
    // so PaintAnvil itself would not fit the paint field. The lambdas must capture nothing, since
    // only then do they convert to a plain pointer. The third value is tilesVertically: soil sets
    // it because it also repeats downward, while the grass and concrete tiles repeat only
    // sideways.
    static const ArtPiece pieces[] = {
        {"wooden crate", ArtKind::Item, false, [](uint32_t s) { return PaintWoodenCrate(s); }},
        {"metal crate", ArtKind::Item, false, [](uint32_t s) { return PaintMetalCrate(s); }},
        {"cardboard box", ArtKind::Item, false, [](uint32_t s) { return PaintCardboardBox(s); }},
        {"stone block", ArtKind::Item, false, [](uint32_t s) { return PaintStoneBlock(s); }},
        {"ball", ArtKind::Item, false, [](uint32_t s) { return PaintBall(s); }},
        {"plank", ArtKind::Item, false, [](uint32_t s) { return PaintPlank(s); }},
        {"barrel", ArtKind::Item, false, [](uint32_t s) { return PaintBarrel(s); }},
        // The starter catalogue's props and gadgets.
        {"brick", ArtKind::Item, false, [](uint32_t s) { return PaintBrick(s); }},
        {"concrete slab", ArtKind::Item, false, [](uint32_t s) { return PaintConcreteSlab(s); }},
        {"tyre", ArtKind::Item, false, [](uint32_t s) { return PaintTyre(s); }},
        {"beach ball", ArtKind::Item, false, [](uint32_t s) { return PaintBeachBall(s); }},
        {"bowling ball", ArtKind::Item, false, [](uint32_t s) { return PaintBowlingBall(s); }},
        {"football", ArtKind::Item, false, [](uint32_t s) { return PaintFootball(s); }},
        {"metal pipe", ArtKind::Item, false, [](uint32_t s) { return PaintMetalPipe(s); }},
        {"oil drum", ArtKind::Item, false, [](uint32_t s) { return PaintOilDrum(s); }},
        {"wooden chair", ArtKind::Item, false, [](uint32_t s) { return PaintWoodenChair(s); }},
        {"table", ArtKind::Item, false, [](uint32_t s) { return PaintTable(s); }},
        {"ladder", ArtKind::Item, false, [](uint32_t s) { return PaintLadder(s); }},
        {"traffic cone", ArtKind::Item, false, [](uint32_t s) { return PaintTrafficCone(s); }},
        {"bucket", ArtKind::Item, false, [](uint32_t s) { return PaintBucket(s); }},
        {"anvil", ArtKind::Item, false, [](uint32_t s) { return PaintAnvil(s); }},
        {"glass bottle", ArtKind::Item, false, [](uint32_t s) { return PaintGlassBottle(s); }},
        {"jam jar", ArtKind::Item, false, [](uint32_t s) { return PaintJamJar(s); }},
        {"watermelon", ArtKind::Item, false, [](uint32_t s) { return PaintWatermelon(s); }},
        {"lantern", ArtKind::Item, false, [](uint32_t s) { return PaintLantern(s); }},
        {"shop sign", ArtKind::Item, false, [](uint32_t s) { return PaintShopSignBoard(s); }},
        {"trash can", ArtKind::Item, false, [](uint32_t s) { return PaintTrashCan(s); }},
        {"pillow", ArtKind::Item, false, [](uint32_t s) { return PaintPillow(s); }},
        {"book", ArtKind::Item, false, [](uint32_t s) { return PaintBook(s); }},
        {"suitcase", ArtKind::Item, false, [](uint32_t s) { return PaintSuitcase(s); }},
        {"toolbox", ArtKind::Item, false, [](uint32_t s) { return PaintToolbox(s); }},
        {"barbell plate", ArtKind::Item, false, [](uint32_t s) { return PaintBarbellPlate(s); }},
        {"rubber duck", ArtKind::Item, false, [](uint32_t s) { return PaintRubberDuck(s); }},
        {"golden duck", ArtKind::Item, false,
         [](uint32_t s) {
             // The style is built inside the lambda because a captured one would stop the
             // conversion to a function pointer. It starts from the defaults and changes one
             // field, so later changes to the default duck style reach this entry too. Calling
             // this entry and "rubber duck" with seed 7 runs the same generator with the same
             // seed, and only the golden flag differs.
             RubberDuckStyle golden;
             golden.golden = true;
             return PaintRubberDuck(s, golden);
         }},
        {"gift box", ArtKind::Item, false, [](uint32_t s) { return PaintGiftBox(s); }},
        {"gift lid", ArtKind::Item, false, [](uint32_t s) { return PaintGiftLid(s); }},
        {"beacon", ArtKind::Item, false, [](uint32_t s) { return PaintBeacon(s); }},
        {"snow globe", ArtKind::Item, false, [](uint32_t s) { return PaintSnowGlobe(s); }},
        {"snowman globe", ArtKind::Item, false,
         [](uint32_t s) {
             // This follows the golden duck's pattern: one generator, listed twice, with a single
             // flag changed from the default style. A variant needs its own entry because the
             // paint function accepts nothing but a seed, so a caller has no other way to ask for
             // it through the gallery.
             SnowGlobeStyle snowman;
             snowman.secondVariant = true;
             return PaintSnowGlobe(s, snowman);
         }},
        {"snow cloud", ArtKind::Item, false, [](uint32_t s) { return PaintSnowCloud(s); }},
        {"balloon", ArtKind::Item, false, [](uint32_t s) { return PaintBalloon(s); }},
        {"security monitor", ArtKind::Item, false,
         [](uint32_t s) { return PaintSecurityMonitor(s); }},
        {"pistol", ArtKind::Item, false, [](uint32_t s) { return PaintGun(s, GunModel::Pistol); }},
        {"revolver", ArtKind::Item, false,
         [](uint32_t s) { return PaintGun(s, GunModel::Revolver); }},
        {"pump shotgun", ArtKind::Item, false,
         [](uint32_t s) { return PaintGun(s, GunModel::PumpShotgun); }},
        {"assault rifle", ArtKind::Item, false,
         [](uint32_t s) { return PaintGun(s, GunModel::AssaultRifle); }},
        {"sniper rifle", ArtKind::Item, false,
         [](uint32_t s) { return PaintGun(s, GunModel::SniperRifle); }},
        {"submachine gun", ArtKind::Item, false,
         [](uint32_t s) { return PaintGun(s, GunModel::SubmachineGun); }},
        {"laser sight", ArtKind::Item, false, [](uint32_t s) { return PaintLaserSight(s); }},
        {"weapon flashlight", ArtKind::Item, false,
         [](uint32_t s) { return PaintWeaponFlashlight(s); }},
        {"incendiary ammo", ArtKind::Item, false,
         [](uint32_t s) { return PaintAmmoBox(s, AmmoBoxKind::Incendiary); }},
        {"explosive ammo", ArtKind::Item, false,
         [](uint32_t s) { return PaintAmmoBox(s, AmmoBoxKind::Explosive); }},
        {"tracer ammo", ArtKind::Item, false,
         [](uint32_t s) { return PaintAmmoBox(s, AmmoBoxKind::Tracer); }},
        {"shock ammo", ArtKind::Item, false,
         [](uint32_t s) { return PaintAmmoBox(s, AmmoBoxKind::Shock); }},
        {"grass tile", ArtKind::Tile, false, [](uint32_t s) { return PaintGrassTile(s); }},
        {"soil tile", ArtKind::Tile, true, [](uint32_t s) { return PaintSoilTile(s); }},
        {"concrete tile", ArtKind::Tile, false, [](uint32_t s) { return PaintConcreteTile(s); }},
        {"sky backdrop", ArtKind::Backdrop, false, [](uint32_t s) { return PaintSkyBackdrop(s); }},
        {"icon frame", ArtKind::Interface, false, [](uint32_t) { return PaintIconFrame(); }},
        {"icon frame selected", ArtKind::Interface, false,
         [](uint32_t) {
             // The seed parameter has no name because PaintIconFrame takes no seed; it stays in
             // the signature so that this entry fits the same function pointer type as the others.
             // Seeds 1 and 2 therefore lead to exactly the same call, here and in the plain icon
             // frame entry above. Only the selected flag separates the two frames.
             IconFrameStyle selected;
             selected.selected = true;
             return PaintIconFrame(selected);
         }},
        {"knife", ArtKind::Item, false,
         [](uint32_t s) { return PaintBlade(s, BladeModel::Knife); }},
        {"sword", ArtKind::Item, false,
         [](uint32_t s) { return PaintBlade(s, BladeModel::Sword); }},
        {"spear", ArtKind::Item, false,
         [](uint32_t s) { return PaintBlade(s, BladeModel::Spear); }},
        {"axe", ArtKind::Item, false, [](uint32_t s) { return PaintBlade(s, BladeModel::Axe); }},
        {"pitchfork", ArtKind::Item, false,
         [](uint32_t s) { return PaintBlade(s, BladeModel::Pitchfork); }},
        {"throwing knife", ArtKind::Item, false,
         [](uint32_t s) { return PaintBlade(s, BladeModel::ThrowingKnife); }},
        {"spike strip", ArtKind::Item, false,
         [](uint32_t s) { return PaintBlade(s, BladeModel::SpikeStrip); }},
        {"bed of nails", ArtKind::Item, false,
         [](uint32_t s) { return PaintBlade(s, BladeModel::BedOfNails); }},
    };
    // The span takes its length from the array type, so adding or removing an entry needs no count
    // to be updated. It stays valid for the rest of the program, as do the names, which are string
    // literals. Callers that walk it see the entries in the order written above.
    return pieces;
}

}  // namespace qb
