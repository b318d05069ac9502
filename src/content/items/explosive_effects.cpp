// The special explosives' effect templates; see explosive_effects.h.
#include "content/items/explosive_effects.h"

#include <array>
#include <string>

#include "content/art/explosive_effect_art.h"
#include "content/art/fire_particle_art.h"
#include "content/art/particle_art.h"
#include "content/items/fading_light.h"
#include "content/items/item_body.h"
#include "content/items/item_picture.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/nuclear_shockwave_behaviour.h"

namespace qb {
namespace {

constexpr int kEffectOrder = 32;  // over the items and the fire effects

// One puff of `count` particles and no more emission. Particles live in the emitter's own
// frame: a template is built at the origin and placed afterwards, and the puff goes with it.
void Burst(ParticleSystem& particles, int count) {
    particles.main.playOnAwake = false;
    particles.main.loop = false;
    particles.main.simulationSpace = SimulationSpace::Local;
    particles.emission.rateOverTime = 0;
    particles.Play();
    particles.Emit(count);
    particles.Stop();
}

// The effect's root: a detached system removes its object, with every emitter under it, when
// its own last particle has gone, so the root is always the longest-lived emitter.
void BurstRoot(ParticleSystem& root, int count) {
    Burst(root, count);
    root.Detach();
}

// A light at the effect that fades out over `seconds`.
void AddFlashLight(GameObject& object, Color color, float intensity, float radius, float seconds) {
    auto& light = object.AddComponent<PointLight2D>();
    light.color = color;
    light.intensity = intensity;
    light.outerRadius = radius;
    object.AddComponent<FadingLight>().seconds = seconds;
}

ParticleSystem& AddEmitter(Scene& scene, GameObject* parent, const std::string& name,
                           const SpritePtr& sprite, int order, GameObject** made = nullptr) {
    GameObject& object =
        parent ? scene.CreateObject(name, &parent->transform()) : scene.CreateObject(name);
    if (made) *made = &object;
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.sprite = sprite;
    particles.sortingOrder = order;
    particles.main.simulationSpace = SimulationSpace::World;
    particles.shape.shape = EmitterShape::Circle;
    return particles;
}

SpritePtr Glow(const char* key, Color color, int diameter) {
    return CachedPicture(key, [color, diameter] { return PaintGlow(color, diameter); }).sprite;
}
SpritePtr Smoke() {
    return CachedPicture("effect/smoke puff", [] { return PaintSmokePuff(16); }).sprite;
}

Gradient FadeOut(Color color) {
    Color clear = color;
    clear.a = 0;
    return Gradient({{0, color}, {0.6f, color}, {1, clear}});
}

// --- The flashbang: a blinding white flash that is over in a blink, and a wisp of smoke. ----
GameObject& BuildFlash(Scene& scene) {
    GameObject* root = nullptr;
    auto& smoke =
        AddEmitter(scene, nullptr, "Flashbang Flash",
                   CachedPicture("effect/dust puff", [] { return PaintDustPuff(12); }).sprite,
                   kEffectOrder, &root);
    smoke.main.startLifetime = {1.2f, 2.0f};
    smoke.main.startSpeed = {0.3f, 1.0f};
    smoke.main.startSize = {0.5f, 0.9f};
    smoke.main.startColor = ParticleStartColor::Single({0.92f, 0.92f, 0.94f, 0.6f});
    smoke.main.gravityModifier = -0.03f;
    smoke.shape.radius = 0.3f;
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.7f, 1, 2);
    smoke.colorOverLifetime.enabled = true;
    smoke.colorOverLifetime.color = FadeOut({1, 1, 1, 1});

    auto& flash = AddEmitter(scene, root, "Flash", Glow("effect/white glow", {1, 1, 1, 1}, 24),
                             kEffectOrder + 2);
    flash.main.startLifetime = {0.18f, 0.35f};
    flash.main.startSpeed = {0, 1.5f};
    flash.main.startSize = {3, 6};
    flash.shape.radius = 0.3f;
    flash.sizeOverLifetime.enabled = true;
    flash.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.4f);
    flash.colorOverLifetime.enabled = true;
    flash.colorOverLifetime.color = FadeOut({1, 1, 1, 1});
    AddFlashLight(flash.gameObject(), {1, 1, 0.95f, 1}, 3, 6, 0.35f);

    auto& sparks = AddEmitter(scene, root, "Sparks",
                              Glow("effect/spark glow", {1, 0.95f, 0.7f, 1}, 6), kEffectOrder + 1);
    sparks.main.startLifetime = {0.2f, 0.5f};
    sparks.main.startSpeed = {4, 9};
    sparks.main.startSize = {0.08f, 0.16f};
    sparks.main.gravityModifier = 0.5f;
    sparks.shape.radius = 0.1f;
    Burst(flash, 6);
    Burst(sparks, 30);
    BurstRoot(smoke, 10);
    return *root;
}

// --- The nail: a small steel object of the world that can hit, bounce and be picked up. ------
GameObject& BuildNail(Scene& scene) {
    ItemBody body;
    body.mass = 0.03f;
    body.drag = 0.02f;
    body.shape = ItemShape::Box({0.3f, 0.06f});
    body.surface = {0.6f, 0.2f, 0.05f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Soft};
    body.soundSpeed = 3;
    GameObject& nail =
        BuildPictureItem(scene, "Nail", CachedPicture("effect/nail", PaintNail), body);
    // Thrown at tens of units a second: swept, so that a nail does not pass through a thin prop.
    if (auto* rb = nail.GetComponent<Rigidbody>())
        rb->SetCollisionDetection(CollisionDetectionMode::Continuous);
    return nail;
}

GameObject& BuildNailBurst(Scene& scene) {
    GameObject* root = nullptr;
    auto& dust = AddEmitter(scene, nullptr, "Nail Burst", Smoke(), kEffectOrder, &root);
    dust.main.startLifetime = {0.8f, 1.5f};
    dust.main.startSpeed = {0.5f, 2};
    dust.main.startSize = {0.4f, 0.8f};
    dust.main.startColor = ParticleStartColor::Single({0.75f, 0.74f, 0.7f, 0.7f});
    dust.main.gravityModifier = -0.02f;
    dust.shape.radius = 0.2f;
    dust.sizeOverLifetime.enabled = true;
    dust.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.8f);
    dust.colorOverLifetime.enabled = true;
    dust.colorOverLifetime.color = FadeOut({1, 1, 1, 1});
    auto& flash = AddEmitter(scene, root, "Flash",
                             Glow("effect/orange glow", {1, 0.6f, 0.2f, 1}, 16), kEffectOrder + 1);
    flash.main.startLifetime = {0.1f, 0.2f};
    flash.main.startSpeed = {0, 1};
    flash.main.startSize = {0.8f, 1.4f};
    flash.shape.radius = 0.1f;
    AddFlashLight(flash.gameObject(), {1, 0.7f, 0.35f, 1}, 1.5f, 2.5f, 0.2f);
    Burst(flash, 4);
    BurstRoot(dust, 12);
    return *root;
}

// --- The nuclear fireball: a flash of fire, flying dirt and a rising cloud, `scale` times the
// size of a small blast. ----------------------------------------------------------------------
GameObject& BuildFireBlast(Scene& scene, const std::string& name, float scale, int count) {
    const float lingering = std::min(scale, 2.5f);
    GameObject* root = nullptr;
    auto& smoke = AddEmitter(scene, nullptr, name, Smoke(), kEffectOrder, &root);
    smoke.main.startLifetime = {3 * lingering, 5 * lingering};
    smoke.main.startSpeed = {0.5f * scale, 2.0f * scale};
    smoke.main.startSize = {0.8f * scale, 1.6f * scale};
    smoke.main.startColor =
        ParticleStartColor::Between({0.2f, 0.19f, 0.18f, 0.85f}, {0.38f, 0.36f, 0.34f, 0.8f});
    smoke.main.gravityModifier = -0.04f;
    smoke.shape.radius = 0.3f * scale;
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 2.2f);
    smoke.colorOverLifetime.enabled = true;
    smoke.colorOverLifetime.color = FadeOut({1, 1, 1, 1});

    auto& fire = AddEmitter(scene, root, "Fire", Glow("effect/fire glow", {1, 0.55f, 0.15f, 1}, 24),
                            kEffectOrder + 2);
    fire.main.startLifetime = {0.35f * lingering, 0.8f * lingering};
    fire.main.startSpeed = {1.0f * scale, 4.0f * scale};
    fire.main.startSize = {1.0f * scale, 2.2f * scale};
    fire.main.startColor = ParticleStartColor::Between({1, 0.85f, 0.4f, 1}, {1, 0.4f, 0.1f, 0.9f});
    fire.shape.radius = 0.25f * scale;
    fire.sizeOverLifetime.enabled = true;
    fire.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.7f, 1, 1.5f);
    fire.colorOverLifetime.enabled = true;
    fire.colorOverLifetime.color = FadeOut({1, 1, 1, 1});
    AddFlashLight(fire.gameObject(), {1, 0.65f, 0.3f, 1}, 2, 4 * scale, 0.6f * lingering);

    auto& dirt = AddEmitter(scene, root, "Debris",
                            CachedPicture("effect/dirt chip",
                                          [] {
                                              return PaintChip({0.32f, 0.26f, 0.2f, 1});
                                          })
                                .sprite,
                            kEffectOrder + 1);
    dirt.main.startLifetime = {0.6f, 1.4f};
    dirt.main.startSpeed = {3.0f * scale, 8.0f * scale};
    dirt.main.startSize = {0.08f * lingering, 0.18f * lingering};
    dirt.main.startAngularVelocity = {-720, 720};
    dirt.main.gravityModifier = 1;
    dirt.shape.radius = 0.2f;
    Burst(fire, count);
    Burst(dirt, count);
    BurstRoot(smoke, count / 2);
    return *root;
}

// --- The firework's burst: stars of one of a few colour pairs, falling as they fade. --------
GameObject& BuildFireworkBurst(Scene& scene) {
    static constexpr std::array<std::array<Color, 2>, 4> kColours = {{
        {Color{1, 0.3f, 0.35f, 1}, Color{1, 0.8f, 0.3f, 1}},
        {Color{0.3f, 0.75f, 1, 1}, Color{0.7f, 0.4f, 1, 1}},
        {Color{0.4f, 1, 0.45f, 1}, Color{1, 1, 0.5f, 1}},
        {Color{1, 0.45f, 0.9f, 1}, Color{1, 1, 1, 1}},
    }};
    // Each burst the next pair, so a volley of rockets fills the sky with different colours.
    static int next = 0;
    const auto& pair = kColours[static_cast<size_t>(next++ % 4)];
    GameObject* root = nullptr;
    auto& stars = AddEmitter(scene, nullptr, "Firework Burst",
                             Glow("effect/star glow", {1, 1, 1, 1}, 8), kEffectOrder + 2, &root);
    stars.main.startLifetime = {1.0f, 1.7f};
    stars.main.startSpeed = {4, 7};
    stars.main.startSize = {0.25f, 0.42f};
    stars.main.startColor = ParticleStartColor::Between(pair[0], pair[1]);
    stars.main.gravityModifier = 0.22f;
    stars.shape.radius = 0.1f;
    stars.colorOverLifetime.enabled = true;
    stars.colorOverLifetime.color = FadeOut({1, 1, 1, 1});
    auto& twinkle = AddEmitter(scene, root, "Twinkle",
                               Glow("effect/spark glow", {1, 0.95f, 0.7f, 1}, 6), kEffectOrder + 1);
    twinkle.main.startLifetime = {0.6f, 1.0f};
    twinkle.main.startSpeed = {1, 3};
    twinkle.main.startSize = {0.08f, 0.14f};
    twinkle.main.gravityModifier = 0.3f;
    twinkle.shape.radius = 0.6f;
    AddFlashLight(*root, pair[0], 1.5f, 5, 0.8f);
    Burst(twinkle, 40);
    BurstRoot(stars, 110);
    return *root;
}

// --- The shockwave: a translucent ring one unit across that the bomb scales up. -------------
GameObject& BuildShockwave(Scene& scene) {
    // Drawn finer than the items' pixels: the ring is scaled up hundreds of times.
    constexpr int kRingPixels = 256;
    static const SpritePtr ring = Sprite::Create(
        Texture::FromImage(PaintShockwaveRing(kRingPixels)), {0.5f, 0.5f}, kRingPixels);
    GameObject& wave = scene.CreateObject("Nuclear Shockwave");
    auto& body = wave.AddComponent<Rigidbody>();
    body.SetBodyType(BodyType::Kinematic);
    auto& trigger = wave.AddComponent<CircleCollider>();
    trigger.SetRadius(0.5f);
    trigger.SetTrigger(true);
    auto& picture = wave.AddComponent<SpriteRenderer>(ring);
    picture.sortingOrder = kEffectOrder + 3;
    picture.color = {1, 1, 1, 0.5f};
    wave.AddComponent<NuclearShockwaveBehaviour>().spriteRenderer = &picture;
    return wave;
}

}  // namespace

void RegisterExplosiveEffectTemplates() {
    Templates::Register(kFlashbangFlash, BuildFlash);
    Templates::Register(kNailTemplate, BuildNail);
    Templates::Register(kNailBurst, BuildNailBurst);
    Templates::Register(kFireworkBurst, BuildFireworkBurst);
    Templates::Register(kNuclearFireball, [](Scene& scene) -> GameObject& {
        return BuildFireBlast(scene, "Nuclear Fireball", 6, 120);
    });
    Templates::Register(kNuclearShockwave, BuildShockwave);
}

}  // namespace qb
