// The shared gun effects; see gun_effects.h.
#include "weapons/gun_effects.h"

#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/line_renderer.h"
#include "platform/render/texture.h"
#include "weapons/bomb_behaviour.h"
#include "weapons/incendiary_spark.h"
#include "weapons/tracer_streak.h"

namespace qb {

namespace {

constexpr int kEffectOrder = 30;  // over items and creatures, like the other bursts

// A one-shot emitter: nothing until Play, then its bursts once.
ParticleSystem& NewBurst(GameObject& object, SimulationSpace space, int count) {
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.sortingOrder = kEffectOrder;
    particles.main.simulationSpace = space;
    particles.main.playOnAwake = false;
    particles.main.loop = false;
    particles.main.duration = 0.02f;  // short, so a fast gun can play it again next shot
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, count, 1, 0.01f}};
    return particles;
}

Gradient FadeOut() {
    return Gradient({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
}

// A spent case: a short bar with a lit top edge, in a square picture so it spins cleanly.
SpritePtr CaseSprite(Color brass) {
    TexturePtr texture = Texture::Create(6, 6);
    const Color light = Lerp(brass, Color::White(), 0.45f);
    const Color dark = Lerp(brass, Color(0, 0, 0, 1), 0.35f);
    for (int x = 1; x < 5; ++x) {
        texture->SetPixel(x, 3, x == 4 ? dark : light);
        texture->SetPixel(x, 2, x == 4 ? dark : brass);
    }
    texture->Apply();
    return Sprite::Create(texture, {0.5f, 0.5f}, 6);
}

// A burst that fades by itself: played at once, its object removed with its last particle.
ParticleSystem& FadingBurst(GameObject& object, int count) {
    ParticleSystem& particles = NewBurst(object, SimulationSpace::Local, count);
    particles.colorOverLifetime.enabled = true;
    particles.colorOverLifetime.color = FadeOut();
    return particles;
}

void Fire(ParticleSystem& particles, int count) {
    particles.Play();
    particles.Emit(count);
    particles.Detach();
}

GameObject& BuildTracer(Scene& scene) {
    GameObject& streak = scene.CreateObject("Tracer Streak");
    auto& line = streak.AddComponent<LineRenderer>();
    line.sortingOrder = kEffectOrder;
    line.startWidth = 0.015f;  // the tail end
    line.endWidth = 0.05f;     // the hot head
    line.startColor = Color::FromRGBA8(255, 150, 40, 0);
    line.endColor = Color::FromRGBA8(255, 240, 170, 255);
    streak.AddComponent<TracerStreak>();
    return streak;
}

GameObject& BuildIncendiaryHit(Scene& scene) {
    GameObject& hit = scene.CreateObject("Incendiary Hit");
    hit.AddComponent<IncendiarySpark>();
    ParticleSystem& embers = FadingBurst(hit, 10);
    embers.main.startLifetime = {0.3f, 0.7f};
    embers.main.startSpeed = {1.0f, 3.0f};
    embers.main.startSize = {0.04f, 0.08f};
    embers.main.gravityModifier = 0.4f;
    embers.main.startColor =
        ParticleStartColor::Between(Color::FromRGBA8(255, 200, 60), Color::FromRGBA8(255, 90, 20));
    embers.shape.angle = 70;
    embers.shape.radius = 0.05f;
    Fire(embers, 10);
    return hit;
}

GameObject& BuildShockHit(Scene& scene) {
    GameObject& hit = scene.CreateObject("Shock Hit");
    ParticleSystem& sparks = FadingBurst(hit, 8);
    sparks.main.startLifetime = {0.08f, 0.2f};
    sparks.main.startSpeed = {2.0f, 5.0f};
    sparks.main.startSize = {0.03f, 0.06f};
    sparks.main.startColor = ParticleStartColor::Between(Color::FromRGBA8(170, 220, 255),
                                                         Color::FromRGBA8(90, 140, 255));
    sparks.shape.angle = 180;
    sparks.shape.radius = 0.02f;
    Fire(sparks, 8);
    return hit;
}

GameObject& BuildExplosiveFlash(Scene& scene) {
    GameObject& hit = scene.CreateObject("Explosive Round Flash");
    ParticleSystem& flash = FadingBurst(hit, 12);
    flash.main.startLifetime = {0.1f, 0.25f};
    flash.main.startSpeed = {0.5f, 2.0f};
    flash.main.startSize = {0.15f, 0.35f};
    flash.main.startColor = ParticleStartColor::Between(Color::FromRGBA8(255, 230, 150),
                                                        Color::FromRGBA8(255, 120, 30));
    flash.shape.angle = 180;
    flash.shape.radius = 0.05f;
    flash.sizeOverLifetime.enabled = true;
    flash.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.6f);
    Fire(flash, 12);
    // A small bomb that goes off as soon as it is built, where the round struck.
    auto& blast = hit.AddComponent<BombBehaviour>();
    blast.instantExplosion = true;
    blast.hasCollider = false;
    blast.explosionRadius = 0.8f;
    blast.explosionForce = 120;
    blast.damage = {3, 6};
    blast.woundRadius = {{2, 2}, {3, 2}};
    blast.criticalChance = {};
    return hit;
}

GameObject& BuildGroundHit(Scene& scene) {
    GameObject& hit = scene.CreateObject("Ground Hit");
    ParticleSystem& dust = FadingBurst(hit, 6);
    dust.main.startLifetime = {0.3f, 0.6f};
    dust.main.startSpeed = {0.5f, 1.5f};
    dust.main.startSize = {0.08f, 0.18f};
    dust.main.gravityModifier = 0.1f;
    dust.main.startColor = ParticleStartColor::Between(Color::FromRGBA8(170, 150, 120, 220),
                                                       Color::FromRGBA8(120, 105, 85, 200));
    dust.shape.angle = 35;
    dust.shape.radius = 0.04f;
    Fire(dust, 6);
    GameObject& sparkObject = scene.CreateObject("Ground Sparks", &hit.transform());
    ParticleSystem& sparks = FadingBurst(sparkObject, 3);
    sparks.main.startLifetime = {0.05f, 0.15f};
    sparks.main.startSpeed = {3.0f, 6.0f};
    sparks.main.startSize = {0.025f, 0.04f};
    sparks.main.startColor = ParticleStartColor::Single(Color::FromRGBA8(255, 220, 140));
    sparks.shape.angle = 45;
    sparks.shape.radius = 0.01f;
    // Kept on the hit while it is built at the origin: detached now, the sparks would stay there
    // instead of moving with the hit to where the round struck. They die before the dust does.
    sparks.Play();
    sparks.Emit(3);
    return hit;
}

}  // namespace

ParticleSystem& AddMuzzleFlash(GameObject& barrel, const MuzzleFlashOptions& options) {
    // The cone fires along its object's up; turned so that up is the barrel's right.
    GameObject& object = barrel.scene().CreateObject("Muzzle Flash", &barrel.transform());
    object.transform().SetLocalRotation(-90);
    ParticleSystem& flash = NewBurst(object, SimulationSpace::Local, options.sparks);
    flash.main.startLifetime = {0.04f, 0.08f};
    flash.main.startSpeed = {options.size * 2, options.size * 6};
    flash.main.startSize = {options.size * 0.4f, options.size};
    flash.main.startColor = ParticleStartColor::Between(options.color, options.outerColor);
    flash.shape.angle = 18;
    flash.shape.radius = options.size * 0.1f;
    flash.sizeOverLifetime.enabled = true;
    flash.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0.2f);
    flash.colorOverLifetime.enabled = true;
    flash.colorOverLifetime.color = FadeOut();
    return flash;
}

ParticleSystem& AddSpentCases(GameObject& ejectionPort, const SpentCaseOptions& options) {
    // Thrown up and back (towards the gun's left), in the world so they stay where they fall.
    GameObject& object =
        ejectionPort.scene().CreateObject("Spent Cases", &ejectionPort.transform());
    object.transform().SetLocalRotation(30);
    ParticleSystem& cases = NewBurst(object, SimulationSpace::World, 1);
    cases.sprite = CaseSprite(options.color);
    cases.main.startLifetime = {0.8f, 1.2f};
    cases.main.startSpeed = {options.ejectSpeed * 0.7f, options.ejectSpeed};
    cases.main.startSize = options.size;
    cases.main.startAngularVelocity = {-900, 900};
    cases.main.gravityModifier = 1;
    cases.shape.angle = 15;
    cases.shape.radius = 0.01f;
    cases.colorOverLifetime.enabled = true;
    cases.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    return cases;
}

void RegisterGunEffectTemplates() {
    Templates::Register(kTracerTemplate, BuildTracer);
    Templates::Register(kIncendiaryHitTemplate, BuildIncendiaryHit);
    Templates::Register(kExplosiveHitTemplate, BuildExplosiveFlash);
    Templates::Register(kShockHitTemplate, BuildShockHit);
    Templates::Register(kGroundHitTemplate, BuildGroundHit);
}

}  // namespace qb
