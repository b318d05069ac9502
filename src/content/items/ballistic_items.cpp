// The crossbow and the grenade launcher, their bolt and shell, and the smoke they make.
//
// Tuning, in our units (kilograms, world units of 32 pixels, N·s): a fruit creature stands
// about 1.9 units tall on parts of 2 to 12 kg with 100 health each.
//  - The bolt is 0.06 kg sent off with 2.7 N·s: 45 units/s, with a third of gravity so it
//    drops a few pixels over a screen's width. It takes 22..33 health (a part dies to four),
//    paints a 3..4-pixel wound and now and then a critical one; its 2.7 N·s nudges a torso by
//    a fifth of a unit per second.
//  - The shell is 0.25 kg sent off with 5 N·s: 20 units/s, a lob of up to 40 units. Its charge
//    gives up to 45 N·s within 2.5 units, fading to nothing at the rim: a 10 kg crate a unit
//    away jumps off at about 2.7 units/s, a creature's torso leans back, a bucket flies.
//  - Neither gun kicks back: the bolt and the shell leave from in front of the muzzle, clear of
//    the gun's own shape, so nothing shoves the gun when they appear.
#include "content/art/crossbow_art.h"
#include "content/art/grenade_launcher_art.h"
#include "content/art/particle_art.h"
#include "content/items/ballistic_catalogue.h"
#include "content/items/blast_effects.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "weapons/ballistic_weapon_behaviour.h"
#include "weapons/bomb_behaviour.h"
#include "weapons/physical_bullet_behaviour.h"
#include "weapons/projectile_behaviour.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kCrossbowId = 3006;
constexpr int kGrenadeLauncherId = 3007;

const SpritePtr& SmokeSprite() {
    return CachedPicture("effect/smoke puff", [] { return PaintDustPuff(12); }).sprite;
}

// A grey smoke emitter on `object`: `burst` particles at once when played, or a steady
// stream of `rate` per second.
ParticleSystem& AddSmoke(GameObject& object, int burst, float rate, MinMaxFloat size) {
    auto& smoke = object.AddComponent<ParticleSystem>();
    smoke.sprite = SmokeSprite();
    smoke.sortingOrder = 30;
    smoke.main.playOnAwake = burst == 0;
    smoke.main.loop = burst == 0;
    smoke.main.duration = burst == 0 ? 5.0f : 0.2f;
    smoke.main.simulationSpace = SimulationSpace::World;
    smoke.main.startLifetime = {0.5f, 0.9f};
    smoke.main.startSpeed = burst == 0 ? MinMaxFloat{0.1f, 0.3f} : MinMaxFloat{0.6f, 1.8f};
    smoke.main.startSize = size;
    smoke.main.startColor =
        ParticleStartColor::Between({0.78f, 0.77f, 0.74f, 0.8f}, {0.6f, 0.6f, 0.6f, 0.7f});
    smoke.main.gravityModifier = -0.03f;  // smoke rises a little as it spreads
    smoke.emission.rateOverTime = rate;
    if (burst > 0) smoke.emission.bursts = {{.time = 0, .count = burst}};
    smoke.shape.shape = EmitterShape::Cone;
    smoke.shape.angle = burst == 0 ? 10 : 30;
    smoke.shape.radius = 0.03f;
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 2.2f);
    smoke.colorOverLifetime.enabled = true;
    smoke.colorOverLifetime.color = Gradient({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    return smoke;
}

GameObject& BuildBolt(Scene& scene) {
    const ItemPicture& picture = CachedPicture("projectile/bolt", PaintBolt);
    GameObject& bolt = scene.CreateObject("Crossbow Bolt");
    AddItemSprite(bolt, picture, 12);
    auto& body = bolt.AddComponent<Rigidbody>();
    body.SetMass(0.06f);
    body.SetGravityScale(0.35f);
    body.SetCollisionDetection(CollisionDetectionMode::Continuous);
    AddItemCollider(bolt, ItemShape::Box(kBoltSizeUnits), {1, 0.4f, 0}, picture);
    auto& hurt = bolt.AddComponent<PhysicalBulletBehaviour>();
    hurt.damage = {22, 34};
    hurt.radius = {{3, 2}, {4, 2}, {4, 3}};
    hurt.criticalShot = true;
    hurt.criticalChance = {8, 20};
    hurt.criticalShotRadius = {{2, 2}, {3, 2}};
    hurt.hitParticle = kDustPuffTemplate;
    return bolt;
}

GameObject& BuildShell(Scene& scene) {
    const ItemPicture& picture = CachedPicture("projectile/shell", PaintShell);
    GameObject& shell = scene.CreateObject("Grenade Shell");
    AddItemSprite(shell, picture, 12);
    auto& body = shell.AddComponent<Rigidbody>();
    body.SetMass(0.25f);
    body.SetCollisionDetection(CollisionDetectionMode::Continuous);
    AddItemCollider(shell, ItemShape::Capsule(kShellSizeUnits, CapsuleDirection::Vertical),
                    {1, 0.5f, 0.1f}, picture);
    auto& projectile = shell.AddComponent<ProjectileBehaviour>();
    projectile.deletingByTime = true;  // a dud that never lands is gone after 4 s
    GameObject& trail = scene.CreateObject("Smoke Trail", &shell.transform());
    trail.transform().SetLocalPosition({0, -kShellSizeUnits.y * 0.5f});
    trail.transform().SetLocalRotation(180);  // streams out of the tail
    projectile.particlesList.emplace_back(AddSmoke(trail, 0, 60, {0.14f, 0.26f}));
    // Goes off on the frame after impact: a blast about half a grenade's.
    auto& charge = shell.AddComponent<BombBehaviour>();
    charge.particle = kBlastSmallTemplate;
    charge.decal = kScorchTemplate;
    charge.explosionSound = NextVariation("explosion_small");
    charge.explosionRadius = 2.5f;
    charge.explosionForce = 350;
    charge.damage = {20, 34};
    charge.woundRadius = {{3, 3}, {4, 3}, {4, 4}};
    charge.criticalChance = {};
    charge.chanceToTearPart = 10;
    charge.shakeIntensity = 0.15f;
    projectile.bombBehaviour = &charge;
    return shell;
}

GameObject& BuildShellPuff(Scene& scene) {
    GameObject& puff = scene.CreateObject("Shell Puff");
    auto& burst = puff.AddComponent<ParticleSystem>();
    burst.sprite = SmokeSprite();
    burst.sortingOrder = 31;
    burst.main.playOnAwake = false;
    burst.main.startLifetime = {0.45f, 1.0f};
    burst.main.startSpeed = {1.5f, 4.0f};
    burst.main.startSize = {0.3f, 0.7f};
    burst.main.startColor =
        ParticleStartColor::Between({1.0f, 0.72f, 0.3f, 1}, {0.75f, 0.72f, 0.68f, 0.9f});
    burst.main.gravityModifier = -0.05f;
    burst.main.simulationSpace = SimulationSpace::World;
    burst.shape.shape = EmitterShape::Circle;
    burst.shape.radius = 0.2f;
    burst.sizeOverLifetime.enabled = true;
    burst.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.7f, 1, 1.8f);
    burst.colorOverLifetime.enabled = true;
    burst.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 1}}, {0.3f, {0.8f, 0.8f, 0.8f, 0.9f}}, {1, {0.7f, 0.7f, 0.7f, 0}}});
    // One burst, then no more emission: the detached system goes when its last puff has faded.
    burst.Play();
    burst.Emit(26);
    burst.Detach();
    return puff;
}

ItemBody GunBody(float mass, SoundMaterial material) {
    ItemBody body;
    body.mass = mass;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.6f, 0.05f};
    body.sounds = {material, ImpactStrength::Soft};
    return body;
}

// The gun's barrel point `muzzle` (plus `clearance` in front, so what it fires starts clear of
// the gun), the weapon firing `bullet`, and its Interactable bound to Shoot.
BallisticWeaponBehaviour& AddBallisticWeapon(GameObject& gun, Vec2 muzzle, float clearance,
                                             const std::string& bullet) {
    GameObject& barrel = gun.scene().CreateObject("Barrel", &gun.transform());
    barrel.transform().SetLocalPosition(muzzle + Vec2{clearance, 0});
    auto& weapon = gun.AddComponent<BallisticWeaponBehaviour>();
    weapon.bullet = bullet;
    weapon.barrel = &barrel;
    auto& interactable = gun.AddComponent<Interactable>();
    interactable.onInteract.AddListener(weapon, &BallisticWeaponBehaviour::Shoot);
    return weapon;
}

GameObject& BuildCrossbow(Scene& scene, const ItemPicture& picture) {
    GameObject& crossbow =
        BuildPictureItem(scene, "Crossbow", picture, GunBody(2.5f, SoundMaterial::Wood));
    AddGrip(crossbow, {-0.2f, -0.06f});
    auto& weapon = AddBallisticWeapon(crossbow, CrossbowMuzzleOffset(),
                                      kBoltSizeUnits.x * 0.5f + 0.06f, kBoltTemplate);
    weapon.force = 2.7f;
    weapon.cooldownTime = 0.9f;  // spanning the string again takes a moment
    weapon.shootClips = NamedSounds("crossbow_twang");
    weapon.reloadClips = NamedSounds("crossbow_reload");
    return crossbow;
}

GameObject& BuildGrenadeLauncher(Scene& scene, const ItemPicture& picture) {
    GameObject& launcher =
        BuildPictureItem(scene, "Grenade Launcher", picture, GunBody(5, SoundMaterial::Metal));
    AddGrip(launcher, {-0.28f, -0.12f});
    const Vec2 muzzle = GrenadeLauncherMuzzleOffset();
    auto& weapon =
        AddBallisticWeapon(launcher, muzzle, kShellSizeUnits.y * 0.5f + 0.06f, kShellTemplate);
    weapon.force = 5;
    weapon.cooldownTime = 1.2f;
    weapon.shootClips = NamedSounds("launcher_thump");
    weapon.reloadClips = NamedSounds("launcher_reload");
    GameObject& smoke = scene.CreateObject("Muzzle Smoke", &launcher.transform());
    smoke.transform().SetLocalPosition(muzzle);
    smoke.transform().SetLocalRotation(-90);  // out of the muzzle, to the gun's front
    weapon.shootParticle = &AddSmoke(smoke, 12, 0, {0.15f, 0.35f});
    return launcher;
}

}  // namespace

StarterItem CrossbowItem() {
    StarterItem item;
    item.id = kCrossbowId;
    item.name = "Crossbow";
    item.description = "A steel prod on a pine stock. Each bolt bites once and is gone.";
    item.category = ItemCategory::Firearm;
    item.picture = [] { return PaintCrossbow(kCrossbowId); };
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildCrossbow(scene, CachedPicture(ItemPictureKey("Crossbow"), picture));
    };
    return item;
}

StarterItem GrenadeLauncherItem() {
    StarterItem item;
    item.id = kGrenadeLauncherId;
    item.name = "Grenade Launcher";
    item.description = "Lobs smoking shells that go off where they land.";
    item.category = ItemCategory::Firearm;
    item.picture = [] { return PaintGrenadeLauncher(kGrenadeLauncherId); };
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildGrenadeLauncher(scene,
                                    CachedPicture(ItemPictureKey("Grenade Launcher"), picture));
    };
    return item;
}

std::vector<StarterItem> BallisticCatalogue() {
    return {CrossbowItem(), GrenadeLauncherItem()};
}

void RegisterBallisticCatalogue() {
    Templates::Register(kBoltTemplate, BuildBolt);
    Templates::Register(kShellTemplate, BuildShell);
    Templates::Register(kShellPuffTemplate, BuildShellPuff);
    for (const StarterItem& item : BallisticCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
