// The mines of the Pyrotechnic page, both fiery blasts of a BombBehaviour:
//  - the landmine goes off a moment after anything solid steps on its pressure plate (or when
//    it is tapped); the plate is a trigger above the casing, so the ground it lies on and drag
//    handles never set it off;
//  - the falling mine goes off on a hard landing; while it drops it turns nose first, so it
//    strikes with its nose, and tapping it arms a longer fuse.
// Tuning, in our units (1 unit = 32 pixels, about a third of a fruit creature's height):
// the blast push is a force of explosionForce × the body's mass for one 0.02 s step, so a
// landmine's 900 throws anything at 18 units/s; damage is the base at 3 units, doubled at
// 1.5; a 3 unit radius reaches a creature standing beside the mine but not across a room.
#include "content/art/mine_art.h"
#include "content/items/blast_effects.h"
#include "content/items/item_body.h"
#include "content/items/item_sounds.h"
#include "content/items/special_explosive_catalogue.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "weapons/bomb_behaviour.h"
#include "weapons/falling_mine_behaviour.h"
#include "weapons/landmine_behaviour.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kLandmineId = 7010;
constexpr int kFallingMineId = 7011;

BombBehaviour& AddMineBomb(GameObject& mine, float radius, float force, std::array<int, 2> damage) {
    auto& bomb = mine.AddComponent<BombBehaviour>();
    bomb.explosionRadius = radius;
    bomb.explosionForce = force;
    bomb.damage = damage;
    bomb.woundRadius = {{0.12f, 0.1f}, {0.16f, 0.14f}, {0.2f, 0.16f}};
    bomb.criticalChance = {5, 20};
    bomb.criticalWoundRadius = {{0.26f, 0.22f}};
    bomb.chanceToTearPart = 25;
    bomb.chainReaction = true;  // a mine caught in another blast goes off too
    bomb.shakeIntensity = 0.35f;
    bomb.shakeDuration = 0.45f;
    bomb.particle = kBlastTemplate;
    bomb.underwaterParticle = kBlastUnderwaterTemplate;
    bomb.decal = kScorchTemplate;
    bomb.decalRadius = radius * 0.5f;
    bomb.explosionSound = NextVariation("explosion");
    mine.AddComponent<Interactable>().onInteract.AddListener(bomb, &BombBehaviour::Interact);
    return bomb;
}

GameObject& BuildLandmine(Scene& scene, const ItemPicture& picture) {
    ItemBody body;
    body.mass = 2.5f;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.1f, 0.05f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Hard};
    GameObject& mine = BuildPictureItem(scene, "Landmine", picture, body);
    BombBehaviour& bomb = AddMineBomb(mine, 3, 900, {35, 55});
    bomb.explosionTime = 0.15f;  // a click, then the blast: no time to step off

    GameObject& plate = scene.CreateObject("Pressure Plate", &mine.transform());
    plate.transform().SetLocalPosition({0, kLandmineSize.y * 0.5f + 0.04f});
    auto& trigger = plate.AddComponent<BoxCollider>();
    trigger.SetSize({kLandmineSize.x * 0.6f, 0.1f});
    trigger.SetTrigger(true);
    plate.AddComponent<LandmineBehaviour>().bombBehaviour = &bomb;
    // Off when the mine goes off, as a drag trigger would be, so no blast ray stops on it.
    bomb.dragTrigger = &trigger;
    return mine;
}

GameObject& BuildFallingMine(Scene& scene, const ItemPicture& picture) {
    ItemBody body;
    body.mass = 3;
    body.angularDrag = 0.5f;
    body.shape = ItemShape::Hull();
    body.surface = {0.8f, 0.1f, 0.05f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Hard};
    GameObject& mine = BuildPictureItem(scene, "Falling Mine", picture, body);
    BombBehaviour& bomb = AddMineBomb(mine, 3.5f, 1100, {45, 65});
    bomb.particle = kBlastLargeTemplate;
    bomb.explosionSound = NextVariation("explosion_large");
    bomb.explosionTime = 3;
    bomb.detonateByCollision = true;
    // 15 N·s on 3 kg: landing at 5 units/s, a drop of about 1.3 units; set down gently, it waits.
    bomb.collisionDetonateThreshold = 15;
    mine.AddComponent<FallingMineBehaviour>();
    return mine;
}

StarterItem MineItem(int id, const char* name, const char* description, Image (*paint)(uint32_t),
                     PictureItemBuilder build) {
    return PictureStarterItem(
        id, name, description, ItemCategory::Pyrotechnic,
        [paint, id] { return paint(static_cast<uint32_t>(id)); }, build);
}

}  // namespace

StarterItem LandmineItem() {
    return MineItem(kLandmineId, "Landmine", "Step on the plate and it goes off. Anything will do.",
                    PaintLandmine, BuildLandmine);
}

StarterItem FallingMineItem() {
    return MineItem(kFallingMineId, "Falling Mine",
                    "Drop it from high up: it turns nose first and bursts on landing.",
                    PaintFallingMine, BuildFallingMine);
}

}  // namespace qb
