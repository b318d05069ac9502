// The plain test guns; see test_gun.h.
#include "weapons/test_gun.h"

#include <string>

#include "platform/core/templates.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "weapons/gun_effects.h"
#include "weapons/laset_sight_behaviour.h"
#include "weapons/weapon_attachment_behaviour.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"
#include "world/thing.h"

namespace qb {

namespace {

// Used both to size the texture and to scale the sprite, so the picture matches the collider's
// size to within a pixel.
constexpr float kPixelsPerUnit = 32;
// The base drawing order: attachments use one more and the laser beam two more, so they show in
// front of the gun.
constexpr int kItemOrder = 10;

// A flat box picture with a darker one-pixel rim.
SpritePtr BoxSprite(Vec2 size, Color fill) {
    // Fractions of a pixel are cut off: 0.8 by 0.3 units gives 25 by 9 pixels. The minimum of 2
    // keeps very thin boxes from getting an empty texture.
    const int w = std::max(2, static_cast<int>(size.x * kPixelsPerUnit));
    const int h = std::max(2, static_cast<int>(size.y * kPixelsPerUnit));
    TexturePtr texture = Texture::Create(w, h);
    // Moves the fill 45% of the way to black, so a channel of 100 becomes 55.
    const Color rim = Lerp(fill, Color(0, 0, 0, 1), 0.45f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y, x == 0 || y == 0 || x == w - 1 || y == h - 1 ? rim : fill);
    texture->Apply();
    // The pivot is the middle of the picture, which lines it up with a box collider centred on the
    // object.
    return Sprite::Create(texture, {0.5f, 0.5f}, kPixelsPerUnit);
}

// The common base of the gun, the ammunition box and the laser sight: one size drives both the
// collider and the picture, so what is seen is what collides.
GameObject& LooseBox(Scene& scene, const std::string& name, Vec2 size, float mass, Color fill,
                     int order) {
    GameObject& object = scene.CreateObject(name);
    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(mass);
    object.AddComponent<BoxCollider>().SetSize(size);
    object.AddComponent<SpriteRenderer>(BoxSprite(size, fill)).sortingOrder = order;
    object.AddComponent<PhysicalBehaviour>();
    return object;
}

// An empty child whose position is relative to its parent, so it follows the item as it moves and
// turns.
GameObject& Point(Scene& scene, GameObject& parent, const char* name, Vec2 at) {
    GameObject& point = scene.CreateObject(name, &parent.transform());
    point.transform().SetLocalPosition(at);
    return point;
}

}  // namespace

WeaponBehaviour& BuildTestGun(Scene& scene, const TestGunOptions& options) {
    Scene::BuildScope build(scene);
    // Positions below are measured from the gun's centre, so half the size reaches its edges.
    const Vec2 half = options.size * 0.5f;
    GameObject& gun = LooseBox(scene, "Test Gun", options.size, options.tuning.mass,
                               Color::FromRGBA8(90, 96, 104), kItemOrder);
    gun.AddComponent<Thing>();
    auto& weapon = gun.AddComponent<WeaponBehaviour>();
    ApplyTuning(weapon, options.tuning);

    // At the right-hand end, a little above the middle: (0.4, 0.06) for the default 0.8 by 0.3
    // gun. The gun therefore points along its local +x.
    GameObject& barrel = Point(scene, gun, "Barrel", {half.x, half.y * 0.4f});
    weapon.barrel = &barrel;
    weapon.shootParticle = &AddMuzzleFlash(barrel);
    GameObject& port = Point(scene, gun, "Ejection Port", {0, half.y});
    weapon.sleeveParticle = &AddSpentCases(port);
    // The spent cases are hooked to the shot event here; assigning `sleeveParticle` alone does not
    // connect them to it.
    weapon.onShoot.AddListener(weapon, &WeaponBehaviour::PlaySleeveParticle);

    // Offsets scale with the gun, plus a small gap beyond its edge. For the default size the
    // mounts are at (0, 0.21), (0.2, -0.21) and (-0.16, -0.23).
    const std::pair<int, Vec2> mounts[] = {{kSightMount, {0, half.y + 0.06f}},
                                           {kUnderBarrelMount, {half.x * 0.5f, -half.y - 0.06f}},
                                           {kAmmoMount, {-half.x * 0.4f, -half.y - 0.08f}}};
    for (const auto& [id, at] : mounts) {
        GameObject& mount = Point(scene, gun, "Mount", at);
        // Both lists grow together, so the same index means the same mount in each.
        weapon.supportedAttachments.push_back({id, &mount});
        weapon.attachmentPositions.emplace_back(mount);
    }

    gun.AddComponent<Interactable>().onInteract.AddListener(weapon, &WeaponBehaviour::Interact);
    return weapon;
}

WeaponAttachmentBehaviour& BuildTestAmmoBox(Scene& scene, AmmoType ammo) {
    Scene::BuildScope build(scene);
    GameObject& box =
        LooseBox(scene, std::string("Test ") + AmmoTypeName(ammo) + " Rounds", {0.25f, 0.15f}, 0.3f,
                 Color::FromRGBA8(150, 120, 60), kItemOrder + 1);
    auto& attachment = box.AddComponent<WeaponAttachmentBehaviour>();
    // Must equal the id BuildTestGun gives its grip mount, as the ids are what ties an attachment
    // to a place on the gun.
    attachment.attachmentId = kAmmoMount;
    attachment.attachmentType = AttachmentType::Ammo;
    attachment.ammoType = ammo;
    attachment.attachmentName = std::string(AmmoTypeName(ammo)) + " rounds";
    return attachment;
}

WeaponAttachmentBehaviour& BuildTestLaserSight(Scene& scene) {
    Scene::BuildScope build(scene);
    GameObject& sight = LooseBox(scene, "Test Laser Sight", {0.3f, 0.1f}, 0.2f,
                                 Color::FromRGBA8(60, 60, 66), kItemOrder + 1);
    // 0.15 is half the sight's length of 0.3, so the beam starts at its right-hand end. Change
    // both together.
    GameObject& beam = Point(scene, sight, "Laser", {0.15f, 0});
    auto& line = beam.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 0.02f;
    line.startColor = Color::FromRGBA8(255, 40, 40, 230);
    line.endColor = Color::FromRGBA8(255, 40, 40, 140);
    line.sortingOrder = kItemOrder + 2;
    // The beam is a child object, so switching it off hides the line while the sight itself stays
    // visible.
    beam.SetActive(false);
    auto& laser = sight.AddComponent<LasetSightBehaviour>();
    laser.laser = &beam;
    auto& attachment = sight.AddComponent<WeaponAttachmentBehaviour>();
    attachment.attachmentId = kSightMount;
    attachment.attachmentType = AttachmentType::Sight;
    attachment.attachmentName = "laser sight";
    // Fitting and removing the sight switch the beam through these events, while Interact below
    // works on the sight directly.
    attachment.onAttached.AddListener(laser, &LasetSightBehaviour::SetLaserOn);
    attachment.onDetached.AddListener(laser, &LasetSightBehaviour::SetLaserOff);
    sight.AddComponent<Interactable>().onInteract.AddListener(laser,
                                                              &LasetSightBehaviour::Interact);
    return attachment;
}

void RegisterTestGunTemplates() {
    struct Kind {
        const char* name;
        TestGunOptions options;
    };
    // Only the tuning and the size differ between the kinds; the longer guns get their barrel and
    // mounts further out through BuildTestGun.
    const Kind guns[] = {
        {"Test Gun/Pistol", {.tuning = weapon_tuning::kPistol, .size = {0.8f, 0.3f}}},
        {"Test Gun/Shotgun", {.tuning = weapon_tuning::kShotgun, .size = {1.6f, 0.3f}}},
        {"Test Gun/Sniper", {.tuning = weapon_tuning::kSniper, .size = {2.0f, 0.28f}}},
        {"Test Gun/Rifle", {.tuning = weapon_tuning::kRifle, .size = {1.5f, 0.32f}}},
    };
    // The options are captured by copy because `guns` is gone once this function returns, while
    // the builder runs later. The explicit reference return type matters too: without it the
    // lambda would return the object by value.
    for (const Kind& kind : guns)
        Templates::Register(kind.name, [options = kind.options](Scene& scene) -> GameObject& {
            return BuildTestGun(scene, options).gameObject();
        });
    // The attachments take no options, so these builders capture nothing.
    Templates::Register("Test Attachment/Shock Rounds", [](Scene& scene) -> GameObject& {
        return BuildTestAmmoBox(scene, AmmoType::Shock).gameObject();
    });
    Templates::Register("Test Attachment/Tracer Rounds", [](Scene& scene) -> GameObject& {
        return BuildTestAmmoBox(scene, AmmoType::Tracer).gameObject();
    });
    Templates::Register("Test Attachment/Laser Sight", [](Scene& scene) -> GameObject& {
        return BuildTestLaserSight(scene).gameObject();
    });
}

}  // namespace qb
