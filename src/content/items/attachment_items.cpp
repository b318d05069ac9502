// The clip-on gun parts of the Firearm page: a laser sight, an under-barrel flashlight and four
// boxes of special rounds. Each is a small loose item with a WeaponAttachmentBehaviour: touched
// against a gun that has a mount for its id it snaps on (one of each kind per gun), and the
// gun's context menu frees it again. Fitting and freeing click (GunPartSounds).
//
// - The laser sight's beam comes on when it is fitted and goes off when it is freed; tapping
//   it switches the beam either way.
// - The flashlight's cone of light is switched by tapping it, fitted or not.
// - An ammunition box loads its rounds into the gun it is fitted to, and the gun works its
//   action as it loads.
#include "content/art/gun_attachment_art.h"
#include "content/items/emitter_switch.h"
#include "content/items/firearm_catalogue.h"
#include "content/items/gun_part_sounds.h"
#include "content/items/item_body.h"
#include "content/items/item_sounds.h"
#include "platform/core/scene.h"
#include "platform/render/light_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/laset_sight_behaviour.h"
#include "weapons/test_gun.h"
#include "weapons/weapon_attachment_behaviour.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kPartOrder = 11;  // drawn over the gun it sits on

GameObject& BuildPart(Scene& scene, const std::string& name, const ItemPicture& picture,
                      float mass) {
    ItemBody body;
    body.mass = mass;
    body.shape = ItemShape::Hull();
    body.surface = {0.8f, 0.6f, 0.05f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Soft};
    GameObject& part = BuildPictureItem(scene, name, picture, body);
    if (auto* sprite = part.GetComponent<SpriteRenderer>()) sprite->sortingOrder = kPartOrder;
    return part;
}

WeaponAttachmentBehaviour& AddAttachment(GameObject& part, int mount, AttachmentType type,
                                         const std::string& shownName, bool reloadsGun) {
    auto& attachment = part.AddComponent<WeaponAttachmentBehaviour>();
    attachment.attachmentId = mount;
    attachment.attachmentType = type;
    attachment.attachmentName = shownName;
    auto& sounds = part.AddComponent<GunPartSounds>();
    sounds.attachment = &attachment;
    sounds.fitted = NextVariation("attach_click_on");
    sounds.freed = NextVariation("attach_click_off");
    sounds.switched = NextVariation("laser_toggle");
    sounds.reloadsGun = reloadsGun;
    attachment.onAttached.AddListener(sounds, &GunPartSounds::Fitted);
    attachment.onDetached.AddListener(sounds, &GunPartSounds::Freed);
    return attachment;
}

GameObject& BuildLaserSight(Scene& scene, const ItemPicture& picture) {
    GameObject& sight = BuildPart(scene, "Laser Sight", picture, 0.15f);
    GameObject& beam = scene.CreateObject("Laser", &sight.transform());
    beam.transform().SetLocalPosition(LaserSightEmitter());
    auto& line = beam.AddComponent<LineRenderer>();
    line.startWidth = 0.025f;
    line.endWidth = 0.015f;
    line.startColor = Color::FromRGBA8(255, 50, 40, 235);
    line.endColor = Color::FromRGBA8(255, 50, 40, 120);
    line.sortingOrder = kPartOrder + 1;
    beam.SetActive(false);
    auto& laser = sight.AddComponent<LasetSightBehaviour>();
    laser.laser = &beam;
    auto& attachment =
        AddAttachment(sight, kSightMount, AttachmentType::Sight, "Laser Sight", false);
    attachment.onAttached.AddListener(laser, &LasetSightBehaviour::SetLaserOn);
    attachment.onDetached.AddListener(laser, &LasetSightBehaviour::SetLaserOff);
    auto& button = sight.AddComponent<Interactable>();
    button.onInteract.AddListener(laser, &LasetSightBehaviour::Interact);
    if (auto* sounds = sight.GetComponent<GunPartSounds>())
        button.onInteract.AddListener(*sounds, &GunPartSounds::Switched);
    return sight;
}

GameObject& BuildFlashlight(Scene& scene, const ItemPicture& picture) {
    GameObject& torch = BuildPart(scene, "Weapon Flashlight", picture, 0.25f);
    AddAttachment(torch, kUnderBarrelMount, AttachmentType::UnderBarrel, "Flashlight", false);
    // A cone of light ahead of the lens and a small glow on the lens itself.
    GameObject& beam = scene.CreateObject("Beam", &torch.transform());
    beam.transform().SetLocalPosition(WeaponFlashlightLens());
    auto& cone = beam.AddComponent<FreeformLight2D>();
    cone.points = {{0, -0.06f}, {5, -1.4f}, {5, 1.4f}, {0, 0.06f}};
    cone.color = {1.0f, 0.95f, 0.78f, 1};
    cone.intensity = 0.9f;
    auto& glow = beam.AddComponent<PointLight2D>();
    glow.color = {1.0f, 0.95f, 0.8f, 1};
    glow.intensity = 1.1f;
    glow.outerRadius = 0.6f;
    beam.SetActive(false);

    auto& button = torch.AddComponent<Interactable>();
    auto& light = torch.AddComponent<EmitterSwitch>();
    light.interactable = &button;
    light.shown.emplace_back(beam);
    button.onInteract.AddListener(light, &EmitterSwitch::Toggle);
    if (auto* sounds = torch.GetComponent<GunPartSounds>())
        button.onInteract.AddListener(*sounds, &GunPartSounds::Switched);
    return torch;
}

struct AmmoRecipe {
    int id;
    const char* name;
    const char* description;
    AmmoBoxKind box;
    AmmoType ammo;
};

const AmmoRecipe kAmmoRecipes[] = {
    {3010, "Incendiary Ammo", "Rounds that set alight whatever they hit.", AmmoBoxKind::Incendiary,
     AmmoType::Incendiary},
    {3011, "Explosive Ammo", "Rounds that burst where they land.", AmmoBoxKind::Explosive,
     AmmoType::Explosive},
    {3012, "Tracer Ammo", "Glowing rounds: see every shot fly.", AmmoBoxKind::Tracer,
     AmmoType::Tracer},
    {3013, "Shock Ammo", "Rounds that jolt a creature with electricity.", AmmoBoxKind::Shock,
     AmmoType::Shock},
};

GameObject& BuildAmmoBox(Scene& scene, const AmmoRecipe& recipe, const ItemPicture& picture) {
    GameObject& box = BuildPart(scene, recipe.name, picture, 0.4f);
    AddAttachment(box, kAmmoMount, AttachmentType::Ammo, recipe.name, true).ammoType = recipe.ammo;
    return box;
}

StarterItem AttachmentItem(int id, const char* name, const char* description,
                           std::function<Image()> picture,
                           GameObject& (*build)(Scene&, const ItemPicture&)) {
    StarterItem item;
    item.id = id;
    item.name = name;
    item.description = description;
    item.category = ItemCategory::Firearm;
    item.picture = std::move(picture);
    item.build = [name = item.name, picture = item.picture, build](Scene& scene) -> GameObject& {
        return build(scene, CachedPicture(ItemPictureKey(name), picture));
    };
    return item;
}

}  // namespace

std::vector<StarterItem> AttachmentItems() {
    std::vector<StarterItem> items;
    items.push_back(AttachmentItem(
        3008, "Laser Sight", "A red dot where the bullet goes. Touch it to a gun's top.",
        [] { return PaintLaserSight(3008); }, BuildLaserSight));
    items.push_back(AttachmentItem(
        3009, "Weapon Flashlight", "Light the way under the barrel. Tap it to switch.",
        [] { return PaintWeaponFlashlight(3009); }, BuildFlashlight));
    for (const AmmoRecipe& recipe : kAmmoRecipes) {
        StarterItem item;
        item.id = recipe.id;
        item.name = recipe.name;
        item.description = recipe.description;
        item.category = ItemCategory::Firearm;
        const AmmoBoxKind kind = recipe.box;
        item.picture = [kind, id = recipe.id] {
            return PaintAmmoBox(static_cast<uint32_t>(id), kind);
        };
        item.build = [recipe, picture = item.picture](Scene& scene) -> GameObject& {
            return BuildAmmoBox(scene, recipe, CachedPicture(ItemPictureKey(recipe.name), picture));
        };
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace qb
