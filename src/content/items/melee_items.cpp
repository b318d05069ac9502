// Blades and spikes. Each is its picture with two colliders that follow it: the grip (or the
// spikes' base), which collides as any item does, and the blade, which pierces what it strikes
// point first (SharpBehaviour); a grip for hands; a small exit trigger at the point; a stab
// sound when it goes in and the ring of its edge when it is struck hard.
//
// Tuning, in our units (world units of 32 pixels, kilograms, newtons; a fruit creature's part
// is half a unit to a unit across):
// - Thresholds: a creature walking or an item set down touches at under 2 units/s, a swung
//   hand moves its item at 3 to 6, a thrown or dropped item arrives at 8 and more. Hand blades
//   pierce from 3 to 4 (a swing or a throw, never a touch); spikes from 1.5 to 2, so that a
//   creature falling onto them from its own height (about 4 units/s) is pierced.
// - Travel (sharpLimits): from where its point met the surface a blade sinks about a third of
//   its length, so that the grip stays out where a hand or the drag tool can take it, and can
//   come back more than its length, so pulling it back far enough always takes it out; the
//   spear sinks most of its shaft, so that it goes through a plank and into what is behind.
// - Before it locks a blade is held by a grip of six times its weight: it does not slide out
//   under its own weight or spring back out of a light part, while a drag pushes it on.
// - Lock force: what the brake holds once locked. A hand blade holds a creature's part (about
//   2 kg) hanging from it with room to spare, while the drag tool's pull tears it out.
// - Damage and wound sizes (pixels) grow with the blade: a knife takes 8 to 14 of a part's 100.
#include <string>
#include <vector>

#include "content/art/blade_art.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "content/items/melee_catalogue.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "weapons/sharp_behaviour.h"
#include "weapons/sharp_exit_trigger.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

struct BladeRecipe {
    int id;
    const char* name;
    const char* description;
    ItemCategory category;
    BladeModel model;
    float mass;                   // kg
    SoundMaterial grip;           // what the handle sounds like
    float threshold;              // units/s
    std::array<float, 2> limits;  // units
    float lockForce;              // N
    int push;                     // N for one step when it goes in
    std::array<int, 2> damage;
    std::vector<Vec2> wounds;  // pixels
    const char* stab;
    float handAngle;  // degrees the holding hand turns from the item's axis
};

std::vector<BladeRecipe> BladeRecipes() {
    // clang-format off
    return {
        {4000, "Knife", "A kitchen knife. Throw it hard and it sticks.", ItemCategory::Melee,
         BladeModel::Knife, 0.3f, SoundMaterial::Wood, 3.5f, {-0.15f, 0.55f}, 400, 30,
         {8, 15}, {{2, 3}, {3, 3}}, "stab_blade", 0},
        {4001, "Sword", "A long straight blade with a cross guard. Swing it.", ItemCategory::Melee,
         BladeModel::Sword, 1.4f, SoundMaterial::Cloth, 3, {-0.35f, 1.3f}, 900, 60,
         {15, 26}, {{3, 4}, {4, 4}}, "stab_blade", 0},
        {4002, "Spear", "A long ash shaft with a leaf-shaped head. Drop it point first.",
         ItemCategory::Melee, BladeModel::Spear, 2, SoundMaterial::Wood, 4, {-1.8f, 2.1f},
         1500, 120, {20, 36}, {{3, 4}, {4, 5}}, "stab_heavy", 0},
        {4003, "Axe", "A wedge of iron on a hickory handle. The edge bites.", ItemCategory::Melee,
         BladeModel::Axe, 1.8f, SoundMaterial::Wood, 3, {-0.12f, 0.4f}, 1200, 60,
         {20, 31}, {{4, 3}, {5, 4}}, "stab_heavy", 0},
        {4004, "Pitchfork", "Three iron tines on a long handle. Hay, or anything else.",
         ItemCategory::Melee, BladeModel::Pitchfork, 2.2f, SoundMaterial::Wood, 4,
         {-0.3f, 0.6f}, 1200, 80, {12, 21}, {{2, 2}, {2, 3}}, "stab_heavy", 0},
        {4005, "Throwing Knife", "Balanced to fly point first. Light, quick and sharp.",
         ItemCategory::Melee, BladeModel::ThrowingKnife, 0.2f, SoundMaterial::Metal, 3,
         {-0.12f, 0.45f}, 300, 20, {6, 13}, {{2, 2}, {2, 3}}, "stab_blade", 0},
        {1043, "Spike Strip", "A rubber mat studded with steel spikes. Mind your step.",
         ItemCategory::Prop, BladeModel::SpikeStrip, 12, SoundMaterial::Plastic, 2,
         {-0.15f, 0.35f}, 3000, 0, {5, 11}, {{2, 2}, {2, 3}}, "stab_spikes", 0},
        {1044, "Bed of Nails", "A board bristling with nails. Lie down if you dare.",
         ItemCategory::Prop, BladeModel::BedOfNails, 15, SoundMaterial::Wood, 1.5f,
         {-0.12f, 0.35f}, 3000, 0, {3, 7}, {{1, 2}, {2, 2}}, "stab_spikes", 0},
    };
    // clang-format on
}

constexpr float kSlideGrip = 6;  // weights

GameObject& Child(Scene& scene, GameObject& parent, const char* name, Vec2 at) {
    GameObject& child = scene.CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(at);
    return child;
}

GameObject& BuildBlade(Scene& scene, const BladeRecipe& r, const ItemPicture& picture) {
    const BladePoints points = BladePointsOf(r.model);
    const PhysicsMaterial surface{1, 0.6f, 0.02f};
    ItemBody body;
    body.mass = r.mass;
    body.angularDrag = 0.2f;
    body.shape = ItemShape::Box(points.handleMax - points.handleMin, 0,
                                (points.handleMin + points.handleMax) * 0.5f);
    body.surface = surface;
    body.sounds = {r.grip, r.mass > 1.5f ? ImpactStrength::Hard : ImpactStrength::Soft};
    GameObject& item = BuildPictureItem(scene, r.name, picture, body);
    auto* handle = item.GetComponent<BoxCollider>();

    auto& blade = item.AddComponent<BoxCollider>();
    blade.SetSize(points.bladeMax - points.bladeMin);
    blade.SetOffset((points.bladeMin + points.bladeMax) * 0.5f);
    blade.SetMaterial(surface);
    AddGrip(item, points.grip, true, r.handAngle);

    auto& sharp = item.AddComponent<SharpBehaviour>();
    sharp.bladeCollider = blade;
    sharp.handleColliders = {Ref<Collider>(*handle)};
    GameObject& tip = Child(scene, item, "Tip", points.tip);
    sharp.sharp = tip;
    sharp.sharpThreshold = r.threshold;
    // The piercing box covers the point (for spikes, the whole row of points).
    sharp.sharpScale =
        points.pointsUp ? Vec2{points.bladeMax.x - points.bladeMin.x, 0.2f} : Vec2{0.15f, 0.15f};
    sharp.jointAngleAddition = points.pointsUp ? 0.0f : -90.0f;
    sharp.sharpLimits = r.limits;
    sharp.lockForce = r.lockForce;
    // Before it locks, what it is in holds it against its own weight many times over.
    sharp.slideFriction = r.mass * 9.81f * kSlideGrip;
    sharp.forceWhenStabbed = r.push;
    sharp.damage = r.damage;
    sharp.damageRadius = r.wounds;
    sharp.stabSound = NextVariation(r.stab);
    if (!points.pointsUp) {
        auto& exit = tip.AddComponent<BoxCollider>();
        exit.SetTrigger(true);
        exit.SetSize({0.05f, 0.05f});
        sharp.bladeExitTrigger = &tip.AddComponent<SharpExitTrigger>();
        // The edge rings when the blade is struck hard.
        item.GetComponent<PhysicalBehaviour>()->hardCollisionAudioClips =
            NamedSounds("slice_blade");
    }
    return item;
}

}  // namespace

std::vector<StarterItem> MeleeCatalogue() {
    std::vector<StarterItem> items;
    for (const BladeRecipe& recipe : BladeRecipes()) {
        StarterItem item;
        item.id = recipe.id;
        item.name = recipe.name;
        item.description = recipe.description;
        item.category = recipe.category;
        const BladeModel model = recipe.model;
        const uint32_t seed = static_cast<uint32_t>(recipe.id);
        item.picture = [model, seed] { return PaintBlade(seed, model); };
        item.build = [recipe, picture = item.picture](Scene& scene) -> GameObject& {
            return BuildBlade(scene, recipe, CachedPicture(ItemPictureKey(recipe.name), picture));
        };
        items.push_back(std::move(item));
    }
    return items;
}

void RegisterMeleeCatalogue() {
    for (const StarterItem& item : MeleeCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
