// The plain props: items that are a picture, a body and their sounds, and sometimes a grip, a
// pierceable marker, a landing puff, wood that burns or glass that shatters. One row per item: id,
// name, description, picture, body (mass in kilograms, drag, shape, surface, sounds, floating) and
// extras.
#include <functional>

#include "content/art/anvil_art.h"
#include "content/art/art_units.h"
#include "content/art/barbell_plate_art.h"
#include "content/art/barrel_art.h"
#include "content/art/beach_ball_art.h"
#include "content/art/book_art.h"
#include "content/art/bowling_ball_art.h"
#include "content/art/brick_art.h"
#include "content/art/bucket_art.h"
#include "content/art/cardboard_box_art.h"
#include "content/art/concrete_slab_art.h"
#include "content/art/football_art.h"
#include "content/art/glass_bottle_art.h"
#include "content/art/jam_jar_art.h"
#include "content/art/ladder_art.h"
#include "content/art/metal_crate_art.h"
#include "content/art/metal_pipe_art.h"
#include "content/art/oil_drum_art.h"
#include "content/art/pillow_art.h"
#include "content/art/plank_art.h"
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
#include "content/items/fire_props.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/palette_free_art.h"
#include "content/items/starter_items.h"
#include "tools/impact_shake.h"
#include "world/massive_sound_fix.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

// One line of the catalogue table. The rows are brace-initialised by position, so the order of
// these fields must match the order of the values in PropRows; a new field belongs at the end
// unless every row is changed with it.
struct PropRow {
    int id;
    const char* name;
    const char* description;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    Image (*paint)(uint32_t seed);
    ItemBody body;
    // Runs on the finished object, after its sprite and body exist. Rows with nothing to add give
    // {}, which leaves this empty, and ToStarterItem tests for that before calling.
    std::function<void(GameObject&)> extras;
};

// Material and strength pairs shared by the rows below. The strength is chosen per prop rather
// than per material: the plank and the chair use the soft wood set, the crate and the table the
// hard one.
constexpr ItemSoundSet kWoodSoft{SoundMaterial::Wood, ImpactStrength::Soft};
constexpr ItemSoundSet kWoodHard{SoundMaterial::Wood, ImpactStrength::Hard};
constexpr ItemSoundSet kMetalSoft{SoundMaterial::Metal, ImpactStrength::Soft};
constexpr ItemSoundSet kMetalHard{SoundMaterial::Metal, ImpactStrength::Hard};
constexpr ItemSoundSet kStoneHard{SoundMaterial::Stone, ImpactStrength::Hard};
constexpr ItemSoundSet kGlassSoft{SoundMaterial::Glass, ImpactStrength::Soft};
// Rubber and vinyl thump like plastic.
constexpr ItemSoundSet kRubber{SoundMaterial::Plastic, ImpactStrength::Soft};
constexpr ItemSoundSet kPlasticHard{SoundMaterial::Plastic, ImpactStrength::Hard};
constexpr ItemSoundSet kClothSoft{SoundMaterial::Cloth, ImpactStrength::Soft};
constexpr ItemSoundSet kClothHard{SoundMaterial::Cloth, ImpactStrength::Hard};
constexpr ItemSoundSet kFleshSoft{SoundMaterial::Flesh, ImpactStrength::Soft};

// Body presets: fields in ItemBody order (mass, drag, angular drag, gravity scale, shape,
// surface {density, friction, bounciness}, sounds, sound speed, floatage).
ItemBody Body(float mass, ItemShape shape, PhysicsMaterial surface, ItemSoundSet sounds,
              float floatage = 1, float drag = 0.05f, float angularDrag = 0.1f) {
    // Floatage comes before the two drags in the parameter list, so a row that sets a drag must
    // also give its floatage: the cardboard box's trailing 2.5, 0.2, 0.3 are floatage, drag and
    // angular drag. Gravity scale and sound speed are not set here and keep the defaults of
    // ItemBody.
    ItemBody body;
    body.mass = mass;
    body.drag = drag;
    body.angularDrag = angularDrag;
    body.shape = std::move(shape);
    body.surface = surface;
    body.sounds = sounds;
    body.floatage = floatage;
    return body;
}

// Lets shapes be trimmed in picture pixels. At 32 pixels to the unit, one pixel is 0.03125. The
// watermelon's capsule is 4 pixels short of 1.25, so 1.125 wide, and its centre moves 2 pixels
// left: it runs from -0.625 to 0.5, flush with the left edge and 0.125 clear of the right one.
constexpr float kPx = 1.0f / kPixelsPerUnit;  // one pixel in world units

// Builds the whole table afresh on each call, so callers that keep a row must copy it. Ids have to
// stay unique across all items: 1024 is missing here because the oil lantern uses it. An id is
// also the seed of its picture, so renumbering a row can change how it looks.
std::vector<PropRow> PropRows() {
    return {
        {1000, "Wooden Crate", "A sturdy pine crate. Stack it, smash it, stand on it.",
         [](uint32_t s) { return PaintWoodenCrate(s); },
         Body(10, ItemShape::Box({1, 1}), {1, 0.6f, 0.05f}, kWoodHard, 1.6f),
         [](GameObject& o) {
             // The break strength further down belongs with the row's mass of 10 kg: an impulse of
             // 75 N·s is what it takes to stop the whole crate from 7.5 units/s in a single
             // contact. A heavier crate would reach it at a lower speed, so change the two
             // together.
             AddWoodFire(o);
             AddDecalMask(o);
             // Contact impulses in newton-seconds: a long fall onto a corner, a hard throw or
             // a heavy blow knocks it apart into its boards; tumbling off a stack does not.
             AddBreakable(o, {.strength = 75,
                              .health = 100,
                              .debris = kCrateDebris,
                              .burntDebris = kCrateBurntDebris,
                              .particle = kWoodDustTemplate,
                              .sound = "wood_break"});
         }},
        {1001, "Metal Crate", "Riveted steel. It will outlast everything you throw at it.",
         [](uint32_t s) { return PaintMetalCrate(s); },
         Body(25, ItemShape::Box({1, 1}), {1, 0.5f, 0.02f}, kMetalHard, 0.5f), AddDecalMask},
        {1002, "Cardboard Box", "Light, flimsy and full of nothing. Bullets go straight through.",
         [](uint32_t s) { return PaintCardboardBox(s); },
         Body(1.5f, ItemShape::Box({1, 0.875f}, 2 * kPx), {1, 0.7f, 0.05f}, kWoodSoft, 2.5f, 0.2f,
              0.3f),
         [](GameObject& o) {
             // Three separate markers: one for being pierced, one for burning and one for being
             // stabbed. The box passes its own second value to AddWoodFire, while the other wooden
             // props take the default.
             AddPierceable(o, 1);
             AddWoodFire(o, 6);
             AddStabbable(o);
         }},
        {1003, "Barrel", "An oak barrel bound in iron hoops. Rolls when it feels like it.",
         [](uint32_t s) { return PaintBarrel(s); },
         Body(15, ItemShape::Hull(), {1, 0.6f, 0.05f}, kWoodHard, 1.4f),
         [](GameObject& o) {
             // The barrel burns and takes decals like the crate, but it has no AddBreakable, so
             // these extras give it no break strength or debris.
             AddWoodFire(o);
             AddDecalMask(o);
         }},
        {1004, "Plank", "Two metres of honest timber: a ramp, a bridge, a lever.",
         [](uint32_t s) { return PaintPlank(s); },
         Body(3, ItemShape::Box({2, 0.25f}), {1, 0.6f, 0.05f}, kWoodSoft, 2),
         [](GameObject& o) {
             // The plank combines the extras of a wooden prop with those of a soft one: it can
             // burn and take decals, and it can also be pierced and stabbed.
             AddWoodFire(o);
             AddPierceable(o, 2);
             AddStabbable(o);
             AddDecalMask(o);
         }},
        {1005, "Stone Block", "A chunk of cut stone. Heavy, patient, unimpressed.",
         [](uint32_t s) { return PaintStoneBlock(s); },
         Body(30, ItemShape::Hull(), {1, 0.8f, 0.0f}, kStoneHard, 0.4f), AddDecalMask},
        {1006, "Brick", "One clay brick. Start a wall, or end a window.",
         [](uint32_t s) { return PaintBrick(s); },
         Body(2.5f, ItemShape::Box({0.75f, 0.375f}), {1, 0.8f, 0.02f}, kStoneHard, 0.5f),
         AddDecalMask},
        {1007, "Concrete Slab", "Forty kilos of broken concrete, rebar still sticking out.",
         [](uint32_t s) { return PaintConcreteSlab(s); },
         Body(40, ItemShape::Box({2, 0.5f}, 0, {-kRebarLength * 0.5f * kPx, 0}), {1, 0.85f, 0.0f},
              kStoneHard, 0.4f),
         [](GameObject& o) {
             // The slab's collider leaves the rebar out. The box is 2 units wide and is shifted
             // left by half of kRebarLength, converted from pixels, so the bars stick out on the
             // right without touching anything.
             AddLandingDust(o, 4);
             AddDecalMask(o);
         }},
        {1008,
         "Tyre",
         "A bouncy old tyre on a steel wheel. Give it a push downhill.",
         [](uint32_t s) { return PaintTyre(s); },
         Body(9, ItemShape::Circle(0.5f), {1, 0.95f, 0.45f}, kRubber, 1.5f, 0.05f, 0.05f),
         {}},
        {1009,
         "Rubber Ball",
         "Bounces higher than you'd think. Then higher again.",
         PaintRubberBallPicture,
         Body(0.5f, ItemShape::Circle(0.375f), {1, 0.8f, 0.8f}, kRubber, 3, 0.05f, 0.05f),
         {}},
        {1010,
         "Beach Ball",
         "Light as air and twice as bouncy. Summer in a ball.",
         [](uint32_t s) { return PaintBeachBall(s); },
         Body(0.15f, ItemShape::Circle(0.5f), {1, 0.6f, 0.7f}, kRubber, 5, 0.8f, 0.4f),
         {}},
        {1011,
         "Bowling Ball",
         "Seven kilos of polished resin. Aim for the pins, or anything.",
         [](uint32_t s) { return PaintBowlingBall(s); },
         Body(7, ItemShape::Circle(0.375f), {1, 0.25f, 0.05f}, kPlasticHard, 0.4f, 0.02f, 0.02f),
         {}},
        {1012,
         "Football",
         "Made for kicking. Not for heading: that stings.",
         [](uint32_t s) { return PaintFootball(s); },
         Body(0.45f, ItemShape::Circle(0.375f), {1, 0.7f, 0.65f}, kRubber, 3, 0.15f, 0.1f),
         {}},
        {1013, "Metal Pipe", "A length of steel pipe with flanges. Clangs beautifully.",
         [](uint32_t s) { return PaintMetalPipe(s); },
         Body(6, ItemShape::Box({2, 0.375f}), {1, 0.45f, 0.05f}, kMetalHard, 0.6f),
         [](GameObject& o) {
             // The pipe is 2 units long, so its left end lies at -1 and this grip sits 0.4 units
             // in from it. Held there, most of the length points away from the hand.
             AddGrip(o, {-0.6f, 0}, false);
         }},
        {1014, "Oil Drum", "A steel drum of something you really shouldn't drink.",
         [](uint32_t s) { return PaintOilDrum(s); },
         Body(18, ItemShape::Box({0.875f, 1.25f}, 2 * kPx), {1, 0.5f, 0.05f}, kMetalHard, 1.2f),
         AddDecalMask},
        {1015, "Wooden Chair", "Take a seat. Or throw one.",
         [](uint32_t s) { return PaintWoodenChair(s); },
         Body(5, ItemShape::Traced(), {1, 0.6f, 0.05f}, kWoodSoft, 1.6f),
         [](GameObject& o) { AddWoodFire(o); }},
        {1016, "Table", "A solid wooden table, ready for a feast or a fort.",
         [](uint32_t s) { return PaintTable(s); },
         Body(14, ItemShape::Traced(), {1, 0.6f, 0.05f}, kWoodHard, 1.6f),
         [](GameObject& o) { AddWoodFire(o); }},
        {1017, "Ladder", "Three metres of rungs. Leans on walls, falls on friends.",
         [](uint32_t s) { return PaintLadder(s); },
         Body(7, ItemShape::Box({0.75f, 3}), {1, 0.6f, 0.05f}, kWoodSoft, 1.8f),
         [](GameObject& o) { AddWoodFire(o); }},
        {1018,
         "Traffic Cone",
         "Bright orange and impossible to ignore. Road closed.",
         [](uint32_t s) { return PaintTrafficCone(s); },
         Body(2, ItemShape::Hull(), {1, 0.9f, 0.2f}, kRubber, 1.5f),
         {}},
        {1019, "Bucket", "A galvanised pail with a wire handle. Rattles when dropped.",
         [](uint32_t s) { return PaintBucket(s); },
         Body(1.5f, ItemShape::Polygon(BucketOutline()), {1, 0.5f, 0.05f}, kMetalSoft, 1.5f),
         [](GameObject& o) {
             // Grip positions are measured from the object's centre, so this one is 0.4 units
             // above the middle of the bucket. A change to the picture's size or outline means
             // checking it again.
             AddGrip(o, {0, 0.4f});
         }},
        {1020, "Anvil", "Sixty kilos of cartoon physics. Look out below!",
         [](uint32_t s) { return PaintAnvil(s); },
         Body(60, ItemShape::Polygon(AnvilOutline()), {1, 0.7f, 0.0f}, kMetalHard, 0.2f),
         [](GameObject& o) {
             // The extras work on a body that is already built: the push divisor below is set on
             // the PhysicalBehaviour the object has by then, so this lambda cannot run before
             // BuildPictureItem.
             AddLandingDust(o, 3);
             o.AddComponent<ImpactShake>();
             // Shots and blasts barely nudge it.
             o.GetComponent<PhysicalBehaviour>()->pushDivide = 3;
         }},
        {1021, "Glass Bottle", "Green glass, a long neck and one cork. Handle with care.",
         [](uint32_t s) { return PaintGlassBottle(s); },
         Body(0.6f, ItemShape::Hull(), {1, 0.4f, 0.1f}, kGlassSoft, 1.5f),
         [](GameObject& o) {
             // The grip is 0.2 units above the centre, towards the neck, whereas the jam jar below
             // is held at its middle.
             AddGrip(o, {0, 0.2f});
             // Contact impulses in newton-seconds: the bottle, the jar and the melon burst when
             // dropped from about three units or more onto something hard (a six-unit drop
             // lands at about half as much again), and survive being set down or tipped over.
             AddBreakable(o, {.strength = 2.6f,
                              .health = 20,
                              .debris = {},
                              .burntDebris = {},
                              .particle = kGlassBurstTemplate,
                              .sound = "glass_shatter"});
         }},
        {1022, "Jam Jar", "Strawberry jam behind glass. Very sticky if broken.",
         [](uint32_t s) { return PaintJamJar(s); },
         Body(0.5f, ItemShape::Box({0.625f, 0.75f}, 3 * kPx), {1, 0.45f, 0.1f}, kGlassSoft, 1.2f),
         [](GameObject& o) {
             AddGrip(o, {0, 0});
             // Strength follows mass: 2.2 on 0.5 kg is 4.4 N·s per kilogram, close to the bottle's
             // 2.6 on 0.6 kg (4.3) and equal to the melon's 22 on 5 kg. That is why all three
             // burst from similar heights; if a mass changes, scale its strength by the same
             // factor.
             AddBreakable(o, {.strength = 2.2f,
                              .health = 20,
                              .debris = {},
                              .burntDebris = {},
                              .particle = kGlassBurstTemplate,
                              .sound = "glass_shatter"});
         }},
        {1023, "Watermelon", "A big striped melon. Heavy, juicy and a little wobbly.",
         [](uint32_t s) { return PaintWatermelon(s); },
         // The capsule leaves out the stalk at the right end.
         Body(5,
              ItemShape::Capsule({1.25f - 4 * kPx, 0.875f}, CapsuleDirection::Horizontal,
                                 {-2 * kPx, 0}),
              {1, 0.6f, 0.15f}, kFleshSoft, 1.1f),
         [](GameObject& o) {
             // Ten times the jar's strength because the melon has ten times its mass. Both debris
             // fields are empty, as for the glass items, while the crate names a template set for
             // each.
             AddBreakable(o, {.strength = 22,
                              .health = 40,
                              .debris = {},
                              .burntDebris = {},
                              .particle = kMelonBurstTemplate,
                              .sound = "impact_flesh_hard"});
             // The melon can be stabbed but has no AddPierceable, unlike the cardboard box and the
             // plank, which have both.
             AddStabbable(o);
         }},
        {1026, "Trash Can", "A ribbed dustbin with a lid. Noisy when knocked over.",
         [](uint32_t s) { return PaintTrashCan(s); },
         Body(7, ItemShape::Hull(), {1, 0.5f, 0.05f}, kMetalSoft, 1.2f),
         [](GameObject& o) {
             // One clatter at a time, however it tumbles.
             o.GetComponent<PhysicalBehaviour>()->massiveSoundFix =
                 &o.AddComponent<MassiveSoundFix>();
         }},
        {1027, "Pillow", "Soft, squashy and striped. The gentlest thing to land on.",
         [](uint32_t s) { return PaintPillow(s); },
         Body(0.6f, ItemShape::Box({1.25f, 0.625f}, 4 * kPx), {1, 0.9f, 0.15f}, kClothSoft, 2.5f,
              0.4f, 0.3f),
         [](GameObject& o) { AddPierceable(o, 0.5f); }},
        {1028, "Book", "A hardback with a gold title. Nobody has ever read it.",
         [](uint32_t s) { return PaintBook(s); },
         Body(1, ItemShape::Box({0.625f, 0.875f}, kPx), {1, 0.7f, 0.05f}, kClothSoft, 1.5f),
         [](GameObject& o) {
             // The book and the pillow are marked pierceable without being stabbable, and neither
             // is given a wood fire.
             AddPierceable(o, 2);
             AddGrip(o, {0, 0});
         }},
        {1029, "Suitcase", "Leather, brass corners and two straps. Packed for adventure.",
         [](uint32_t s) { return PaintSuitcase(s); },
         Body(6, ItemShape::Hull(), {1, 0.6f, 0.05f}, kClothHard, 1.3f),
         [](GameObject& o) {
             // The suitcase is held 0.4 units above its centre, the same offset as the bucket.
             AddGrip(o, {0, 0.4f});
         }},
        {1030, "Toolbox", "A red steel toolbox. Everything in it is somewhere else.",
         [](uint32_t s) { return PaintToolbox(s); },
         Body(8, ItemShape::Hull(), {1, 0.5f, 0.05f}, kMetalHard, 0.8f),
         [](GameObject& o) {
             // Lower than the suitcase's grip: 0.28 units above the centre of the toolbox.
             AddGrip(o, {0, 0.28f});
         }},
        {1031, "Barbell Plate", "Twenty kilos of cast iron. Rolls slowly, stops slowly.",
         [](uint32_t s) { return PaintBarbellPlate(s); },
         Body(20, ItemShape::Circle(0.5f), {1, 0.6f, 0.02f}, kMetalHard, 0.3f, 0.02f, 0.05f),
         [](GameObject& o) { AddLandingDust(o, 3); }},
    };
}

// Turns a row into a catalogue entry with two callbacks, one that paints the picture and one that
// builds the object. Both may run long after the table is gone, so they hold copies and never a
// reference to the row.
StarterItem ToStarterItem(const PropRow& row) {
    StarterItem item;
    item.id = row.id;
    item.name = row.name;
    item.description = row.description;
    auto paint = row.paint;
    // A fixed seed per item makes the painter get the same input each time, for the icon and for
    // the object in the world.
    const uint32_t seed = static_cast<uint32_t>(row.id);
    item.picture = [paint, seed] { return paint(seed); };
    // The sprite is the catalogue picture itself: one texture for icon source and world.
    item.build = [row, picture = item.picture](Scene& scene) -> GameObject& {
        // The cache key comes from the name, so names must differ between items: two rows with the
        // same name would ask for the same cached picture, and one would appear with the other's
        // art.
        const ItemPicture& shown = CachedPicture(ItemPictureKey(row.name), picture);
        // Sprite, collider and behaviours must be in place before the extras run, since the anvil
        // and the trash can both look up the PhysicalBehaviour and write to it.
        GameObject& object = BuildPictureItem(scene, row.name, shown, row.body);
        // Calling an empty std::function throws, so rows with {} such as the tyre and the balls
        // skip this step.
        if (row.extras) row.extras(object);
        return object;
    };
    return item;
}

}  // namespace

// Items come out in table order. The temporary table lives until the loop ends and is then
// destroyed, which is harmless because each entry carries its own copy of its row.
std::vector<StarterItem> PropItems() {
    std::vector<StarterItem> items;
    for (const PropRow& row : PropRows()) items.push_back(ToStarterItem(row));
    return items;
}

}  // namespace qb
