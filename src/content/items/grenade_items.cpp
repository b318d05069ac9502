// The hand grenades of the Pyrotechnic page. Each is armed by one activation (a tap, a wire, a
// hand) and goes off a few seconds later:
//  - the flashbang flashes and knocks out every creature that sees it, hurting no one;
//  - the nail grenade lights its lamp, clicks, and throws a spray of nails;
//  - the smoke grenade hisses out a thick grey cloud that lingers, and its can dissolves.
#include "content/art/grenade_art.h"
#include "content/art/particle_art.h"
#include "content/items/blast_effects.h"
#include "content/items/explosive_effects.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "content/items/special_explosive_catalogue.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/light_2d.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/flashbang_grenade_behaviour.h"
#include "weapons/nail_grenade_behaviour.h"
#include "weapons/particle_grenade_behaviour.h"
#include "world/global_vars.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kFlashbangId = 7007;
constexpr int kNailGrenadeId = 7008;
constexpr int kSmokeGrenadeId = 7009;

ItemBody GrenadeBody(float mass) {
    ItemBody body;
    body.mass = mass;
    body.shape = ItemShape::Hull();
    body.surface = {0.8f, 0.3f, 0.05f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Soft};
    return body;
}

AudioSource& AddSource(GameObject& object) {
    auto& source = object.AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.outputGroup =
        GlobalVars::Instance ? GlobalVars::Instance->effectsMixerGroup : AudioGroup::Effects;
    return source;
}

GameObject& BuildFlashbang(Scene& scene, const ItemPicture& picture) {
    GameObject& grenade = BuildPictureItem(scene, "Flashbang", picture, GrenadeBody(0.35f));
    AddGrip(grenade, {0, -0.1f});
    auto& flash = grenade.AddComponent<FlashbangGrenadeBehaviour>();
    flash.particle = kFlashbangFlash;
    flash.decal = kScorchTemplate;
    flash.decalRadius = 0.5f;
    flash.explosionSound = NextVariation("explosion_flashbang");
    if (auto* own = grenade.GetComponent<Collider>()) flash.colliders.emplace_back(own);
    grenade.AddComponent<Interactable>().onInteract.AddListener(
        flash, &FlashbangGrenadeBehaviour::Interact);
    return grenade;
}

GameObject& BuildNailGrenade(Scene& scene, const ItemPicture& picture) {
    GameObject& grenade = BuildPictureItem(scene, "Nail Grenade", picture, GrenadeBody(0.6f));
    AddGrip(grenade, {0, -0.12f});
    auto& nails = grenade.AddComponent<NailGrenadeBehaviour>();
    nails.nailsCount = 14;
    nails.prefab = kNailTemplate;
    nails.force = {1.0f, 1.8f};
    nails.timeToExplosion = 2;
    nails.particlePrefab = kNailBurst;
    nails.activationSound = NextVariation("grenade_arm");
    nails.explosionSound = NextVariation("explosion_nails");
    nails.audioSource = &AddSource(grenade);

    // The arming lamp: a small red light on the fuse head, dark until the grenade is armed.
    GameObject& lamp = scene.CreateObject("Lamp", &grenade.transform());
    lamp.transform().SetLocalPosition(NailGrenadeLampOffset());
    auto& glow = lamp.AddComponent<SpriteRenderer>(CachedPicture("effect/lamp glow", [] {
                                                       return PaintGlow({1, 0.15f, 0.1f, 1}, 7);
                                                   }).sprite);
    glow.sortingOrder = 11;
    auto& light = lamp.AddComponent<PointLight2D>();
    light.color = {1, 0.2f, 0.1f, 1};
    light.intensity = 1.2f;
    light.outerRadius = 0.6f;
    lamp.SetActive(false);
    nails.indicator = &lamp;

    grenade.AddComponent<Interactable>().onInteract.AddListener(nails,
                                                                &NailGrenadeBehaviour::Activate);
    return grenade;
}

GameObject& BuildSmokeGrenade(Scene& scene, const ItemPicture& picture) {
    GameObject& grenade = BuildPictureItem(scene, "Smoke Grenade", picture, GrenadeBody(0.45f));
    AddGrip(grenade, {0, -0.15f});
    auto& smoke = grenade.AddComponent<ParticleGrenadeBehaviour>();
    smoke.particleTime = 8;
    smoke.dissolveForce = 0.5f;  // the spent can is gone 2 s after the cloud stops
    smoke.dissolveMaterial = Material::Create("Quobble/Dissolve");
    smoke.spriteRenderer = grenade.GetComponent<SpriteRenderer>();

    // The cloud: big grey puffs that drift up slowly, swell and thin out over many seconds, so
    // a room fills and stays hazy after the can is spent.
    GameObject& vent = scene.CreateObject("Smoke", &grenade.transform());
    vent.transform().SetLocalPosition({0, GrenadeSize(GrenadeKind::Smoke).y * 0.3f});
    auto& cloud = vent.AddComponent<ParticleSystem>();
    // The pale dust puff, not the dark smoke of a fire: a smoke grenade's cloud is white-grey.
    cloud.sprite = CachedPicture("effect/dust puff", [] { return PaintDustPuff(12); }).sprite;
    cloud.sortingOrder = 31;
    cloud.main.playOnAwake = false;
    cloud.main.simulationSpace = SimulationSpace::World;
    cloud.main.startLifetime = {6, 9};
    cloud.main.startSpeed = {0.6f, 1.6f};
    cloud.main.startSize = {0.5f, 0.9f};
    cloud.main.startColor =
        ParticleStartColor::Between({0.72f, 0.74f, 0.76f, 0.85f}, {0.55f, 0.57f, 0.6f, 0.8f});
    cloud.main.gravityModifier = -0.015f;
    cloud.main.maxParticles = 400;
    cloud.emission.rateOverTime = 35;
    cloud.shape.shape = EmitterShape::Cone;
    cloud.shape.angle = 35;
    cloud.shape.radius = 0.08f;
    cloud.sizeOverLifetime.enabled = true;
    cloud.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.8f, 1, 4.5f);
    cloud.colorOverLifetime.enabled = true;
    cloud.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 0.9f}}, {0.7f, {1, 1, 1, 0.6f}}, {1, {1, 1, 1, 0}}});
    smoke.particle = &cloud;
    auto& hiss = AddSource(vent);
    hiss.SetClip(NextVariation("smoke_hiss"));
    hiss.loop = true;
    hiss.volume = 0.45f;
    smoke.pourSound = &hiss;

    grenade.AddComponent<Interactable>().onInteract.AddListener(
        smoke, &ParticleGrenadeBehaviour::Interact);
    return grenade;
}

StarterItem GrenadeItem(int id, const char* name, const char* description, GrenadeKind kind,
                        PictureItemBuilder build) {
    return PictureStarterItem(
        id, name, description, ItemCategory::Pyrotechnic,
        [kind, id] { return PaintGrenade(kind, static_cast<uint32_t>(id)); }, build);
}

}  // namespace

StarterItem FlashbangItem() {
    return GrenadeItem(kFlashbangId, "Flashbang",
                       "A blinding flash and a deafening bang. Knocks everyone out, hurts no one.",
                       GrenadeKind::Flashbang, BuildFlashbang);
}

StarterItem NailGrenadeItem() {
    return GrenadeItem(kNailGrenadeId, "Nail Grenade",
                       "Pull the pin, count to two, and duck: a spray of nails.", GrenadeKind::Nail,
                       BuildNailGrenade);
}

StarterItem SmokeGrenadeItem() {
    return GrenadeItem(kSmokeGrenadeId, "Smoke Grenade",
                       "Pours out a thick grey cloud that hangs in the air for ages.",
                       GrenadeKind::Smoke, BuildSmokeGrenade);
}

}  // namespace qb
