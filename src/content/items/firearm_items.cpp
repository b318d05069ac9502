// The hit-scan guns of the Firearm page: pistol, revolver, pump shotgun, assault rifle, sniper
// rifle and submachine gun. Each is its picture with a collider traced from it, a grip for
// hands, a WeaponBehaviour tuned as its kind (weapon_tuning.h) and fired by its Interactable,
// a muzzle flash at the barrel, spent cases at the ejection port, its shot and reload sounds,
// and the three mounts every gun offers (sight on top, a light under the barrel, ammunition at
// the magazine), placed so that the attachment's clamp meets the gun's face.
//
// - The automatic rifle and the submachine gun can be toggled: Auto-repeat and a wire switch
//   hold their trigger down, repeating at their cooldown.
// - Self-loading guns throw a case with every shot; the pump shotgun and the sniper's bolt
//   throw it when the action is worked a moment later (WorkedAction); the revolver keeps its
//   cases in the cylinder.
#include "content/art/firearm_art.h"
#include "content/art/gun_attachment_art.h"
#include "content/items/firearm_catalogue.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "content/items/worked_action.h"
#include "platform/core/scene.h"
#include "weapons/gun_effects.h"
#include "weapons/test_gun.h"
#include "weapons/weapon_behaviour.h"
#include "weapons/weapon_tuning.h"
#include "world/interactable.h"

namespace qb {
namespace {

struct GunRecipe {
    int id;
    const char* name;
    const char* description;
    GunModel model;
    GunTuning tuning;  // its mass included
    const char* shot;  // sound names
    const char* reload;
    float handAngle;     // degrees the holding hand turns from the gun's axis
    bool automatic;      // held fire repeats
    float workedAction;  // seconds from a shot to its hand-worked action; 0: self-loading
    bool ejectsCases;
    MuzzleFlashOptions flash;
    SpentCaseOptions cases;
};

GameObject& Point(Scene& scene, GameObject& parent, const char* name, Vec2 at) {
    GameObject& point = scene.CreateObject(name, &parent.transform());
    point.transform().SetLocalPosition(at);
    return point;
}

GameObject& BuildGun(Scene& scene, const GunRecipe& r, const ItemPicture& picture) {
    ItemBody body;
    body.mass = r.tuning.mass;
    body.angularDrag = 0.2f;
    body.shape = ItemShape::Traced();
    body.surface = {0.8f, 0.6f, 0.05f};
    body.sounds = {SoundMaterial::Metal,
                   r.tuning.mass > 2 ? ImpactStrength::Hard : ImpactStrength::Soft};
    GameObject& gun = BuildPictureItem(scene, r.name, picture, body);
    const GunPoints points = GunPointsOf(r.model);
    AddGrip(gun, points.grip, true, r.handAngle);

    auto& weapon = gun.AddComponent<WeaponBehaviour>();
    ApplyTuning(weapon, r.tuning);
    weapon.audioClips = NamedSounds(r.shot);
    weapon.reloadSound = NextVariation(r.reload);

    GameObject& barrel = Point(scene, gun, "Barrel", points.muzzle);
    weapon.barrel = &barrel;
    ParticleSystem& flash = AddMuzzleFlash(barrel, r.flash);
    weapon.shootParticle = &flash;
    weapon.muzzleFlash = &flash.gameObject();
    GameObject& port = Point(scene, gun, "Ejection Port", points.ejectionPort);
    weapon.sleeveParticle = &AddSpentCases(port, r.cases);
    if (r.workedAction > 0) {
        auto& action = gun.AddComponent<WorkedAction>();
        action.delay = r.workedAction;
        action.weapon = &weapon;
        weapon.onShoot.AddListener(action, &WorkedAction::Work);
    } else if (r.ejectsCases) {
        weapon.onShoot.AddListener(weapon, &WeaponBehaviour::PlaySleeveParticle);
    }

    const std::pair<int, Vec2> mounts[] = {
        {kSightMount, points.sightRail - LaserSightClamp()},
        {kUnderBarrelMount, points.underRail - WeaponFlashlightClamp()},
        {kAmmoMount, points.magazine - AmmoBoxClamp()}};
    for (const auto& [id, at] : mounts) {
        GameObject& mount = Point(scene, gun, "Mount", at);
        weapon.supportedAttachments.push_back({id, &mount});
        weapon.attachmentPositions.emplace_back(mount);
    }

    auto& trigger = gun.AddComponent<Interactable>();
    trigger.canBeToggle = r.automatic;
    trigger.toggleCooldown = r.tuning.cooldown;
    trigger.onInteract.AddListener(weapon, &WeaponBehaviour::Interact);
    return gun;
}

MuzzleFlashOptions Flash(float size, int sparks) {
    MuzzleFlashOptions flash;
    flash.size = size;
    flash.sparks = sparks;
    return flash;
}

SpentCaseOptions Cases(float size, Color color = Color::FromRGBA8(214, 170, 70)) {
    SpentCaseOptions cases;
    cases.size = size;
    cases.color = color;
    return cases;
}

const Color kRedShell = Color::FromRGBA8(196, 52, 44);

std::vector<GunRecipe> GunRecipes() {
    // clang-format off
    return {
        {3000, "Pistol", "A trusty sidearm. One tap, one shot.", GunModel::Pistol,
         weapon_tuning::kPistol, "gun_pistol", "reload_slide", kGunHandAngle, false, 0, true,
         Flash(0.35f, 6), Cases(0.07f)},
        {3001, "Revolver", "Six heavy rounds and a cylinder that clicks like a clock.",
         GunModel::Revolver, weapon_tuning::kRevolver, "gun_revolver", "reload_cylinder",
         kGunHandAngle, false, 0, false, Flash(0.45f, 8), Cases(0.08f)},
        {3002, "Pump Shotgun", "A spray of pellets up close. Pump, boom, pump.",
         GunModel::PumpShotgun, weapon_tuning::kShotgun, "gun_shotgun", "reload_pump", kGunHandAngle,
         false, 0.3f, true, Flash(0.6f, 12), Cases(0.12f, kRedShell)},
        {3003, "Assault Rifle", "Hold the trigger on Auto-repeat and it keeps talking.",
         GunModel::AssaultRifle, weapon_tuning::kRifle, "gun_rifle", "reload_slide", kGunHandAngle,
         true, 0, true, Flash(0.45f, 7), Cases(0.09f)},
        {3004, "Sniper Rifle", "Long reach, one round at a time. It goes through a row.",
         GunModel::SniperRifle, weapon_tuning::kSniper, "gun_sniper", "reload_bolt", kGunHandAngle,
         false, 0.45f, true, Flash(0.55f, 8), Cases(0.11f)},
        {3005, "Submachine Gun", "Small, light and very fast. Spray and pray.",
         GunModel::SubmachineGun, weapon_tuning::kSubmachine, "gun_smg", "reload_slide",
         kGunHandAngle, true, 0, true, Flash(0.3f, 5), Cases(0.06f)},
    };
    // clang-format on
}

}  // namespace

std::vector<StarterItem> FirearmItems() {
    std::vector<StarterItem> items;
    for (const GunRecipe& recipe : GunRecipes()) {
        StarterItem item;
        item.id = recipe.id;
        item.name = recipe.name;
        item.description = recipe.description;
        item.category = ItemCategory::Firearm;
        const GunModel model = recipe.model;
        const uint32_t seed = static_cast<uint32_t>(recipe.id);
        item.picture = [model, seed] { return PaintGun(seed, model); };
        item.build = [recipe, picture = item.picture](Scene& scene) -> GameObject& {
            return BuildGun(scene, recipe, CachedPicture(ItemPictureKey(recipe.name), picture));
        };
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace qb
