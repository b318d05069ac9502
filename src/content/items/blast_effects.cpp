// The blast effects; see blast_effects.h.
#include "content/items/blast_effects.h"

#include "content/art/explosive_art.h"
#include "content/art/fire_particle_art.h"
#include "content/art/particle_art.h"
#include "content/items/fading_effect.h"
#include "content/items/item_picture.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace qb {
namespace {

// Sorting orders within a blast: flash, fireball and sparks draw at 31, smoke and bubbles at 30,
// so fire stays visible while both are out.
constexpr int kSmokeOrder = 30;  // over items and creatures
constexpr int kFireOrder = 31;   // the fireball over its smoke
// Wide enough to reach the props next to a hand-held charge (its marks go as far as
// decalRadius, about 1.8 units): the soot's rim is at 0.82 of the radius.
constexpr int kScorchDiameterPx = 128;

// One material, made on first use and shared by the flash, fireball and sparks of every blast.
// Changing it through any one of them changes them all; smoke and bubbles keep the renderer's
// default.
const MaterialPtr& Additive() {
    // Flash, fire and sparks add light rather than cover what is behind them.
    static const MaterialPtr material = [] {
        MaterialPtr m = Material::Create();
        m->blend = BlendMode::Additive;
        m->lit = false;
        return m;
    }();
    return material;
}

// Returns a reference into the cached picture rather than a copy, as do the three getters below.
// Each needs a key of its own, since two painters under one key would share a single picture.
const SpritePtr& GlowSprite() {
    return CachedPicture("effect/blast glow", [] { return PaintGlow(Color::White(), 16); }).sprite;
}
const SpritePtr& FlameSprite() {
    return CachedPicture("effect/blast flame", PaintFlameTongue).sprite;
}
const SpritePtr& SmokeSprite() {
    return CachedPicture("effect/blast smoke", [] { return PaintSmokePuff(14); }).sprite;
}
const SpritePtr& EmberSprite() {
    return CachedPicture("effect/blast ember", PaintEmber).sprite;
}

// A one-shot emitter in world space that bursts `count` particles on its first frame.
ParticleSystem& Burst(GameObject& parent, const char* name, const SpritePtr& sprite, int order,
                      int count) {
    // Being a child of the effect's root, the emitter starts where the blast is placed and goes
    // when the root is removed.
    GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.sprite = sprite;
    particles.sortingOrder = order;
    particles.main.simulationSpace = SimulationSpace::World;
    particles.main.playOnAwake = true;
    // A looping emitter would never run out of particles, and the effect is removed only after its
    // last one has faded.
    particles.main.loop = false;
    particles.main.duration = 0.05f;
    // With no steady rate, the burst at time 0 is the sole source, so `count` is the whole number
    // of particles.
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, count, 1, 0.01f}};
    particles.shape.shape = EmitterShape::Circle;
    // Switched on here but given no gradient: each caller sets its own, ending at alpha 0 so that
    // particles fade instead of popping out.
    particles.colorOverLifetime.enabled = true;
    return particles;
}

// A blast `size` world units across its fireball; the counts grow with it.
GameObject& BuildBlast(Scene& scene, const char* name, float size) {
    GameObject& blast = scene.CreateObject(name);
    blast.AddComponent<FadingEffect>();
    // The cast drops the fraction before 2 is added: sizes 0.6, 1.0 and 1.6 give 4, 6 and 8. The
    // small blast thus has 24 flames, 20 smoke puffs and 16 sparks, the large one 48, 40 and 32.
    const int scale = static_cast<int>(size * 4) + 2;

    ParticleSystem& flash = Burst(blast, "Flash", GlowSprite(), kFireOrder, 2);
    flash.SetSharedMaterial(Additive());
    flash.main.startLifetime = {0.08f, 0.12f};
    // Both glows stay at the centre and overlap, so their light adds up.
    flash.main.startSpeed = 0;
    flash.main.startSize = {size * 2.2f, size * 2.8f};
    flash.main.startColor = ParticleStartColor::Single(Color::FromRGBA8(255, 248, 220));
    flash.shape.radius = 0.01f;
    flash.colorOverLifetime.color = Gradient({{0, {1, 1, 1, 1}}, {1, {1, 0.8f, 0.5f, 0}}});

    ParticleSystem& fireball = Burst(blast, "Fireball", FlameSprite(), kFireOrder, 6 * scale);
    fireball.SetSharedMaterial(Additive());
    fireball.main.startLifetime = {0.2f, 0.45f};
    fireball.main.startSpeed = {size * 0.8f, size * 3.0f};
    fireball.main.startSize = {size * 0.3f, size * 0.6f};
    // A random turn keeps copies of the one flame picture from looking alike.
    fireball.main.startRotation = {0, 360};
    fireball.main.startColor = ParticleStartColor::Between(Color::FromRGBA8(255, 236, 150),
                                                           Color::FromRGBA8(255, 110, 30));
    fireball.shape.radius = size * 0.15f;
    fireball.sizeOverLifetime.enabled = true;
    fireball.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.8f, 1, 1.7f);
    fireball.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 1}}, {0.5f, {1, 0.6f, 0.3f, 0.8f}}, {1, {0.6f, 0.2f, 0.1f, 0}}});

    ParticleSystem& smoke = Burst(blast, "Smoke", SmokeSprite(), kSmokeOrder, 5 * scale);
    // The longest life of the four emitters, so smoke decides how long the whole effect lasts: up
    // to 2.4 s, against 1.1 s for sparks.
    smoke.main.startLifetime = {1.2f, 2.4f};
    smoke.main.startSpeed = {size * 0.3f, size * 1.4f};
    smoke.main.startSize = {size * 0.4f, size * 0.8f};
    smoke.main.gravityModifier = -0.04f;  // rises as it spreads
    smoke.main.startColor =
        ParticleStartColor::Between({0.42f, 0.4f, 0.38f, 0.85f}, {0.25f, 0.24f, 0.23f, 0.8f});
    smoke.shape.radius = size * 0.2f;
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 2.4f);
    // Smoke starts invisible and is full at a tenth of its life, 0.12 to 0.24 s in, by which time
    // the flash has ended and the fireball shows first.
    smoke.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});

    ParticleSystem& sparks = Burst(blast, "Debris Sparks", EmberSprite(), kFireOrder, 4 * scale);
    sparks.SetSharedMaterial(Additive());
    sparks.main.startLifetime = {0.5f, 1.1f};
    sparks.main.startSpeed = {size * 3.0f, size * 7.0f};
    // Sparks keep one size in every blast; only their number, speed and starting radius grow with
    // it.
    sparks.main.startSize = {0.05f, 0.09f};
    sparks.main.gravityModifier = 0.8f;
    sparks.main.startColor = ParticleStartColor::Between(Color::FromRGBA8(255, 220, 120),
                                                         Color::FromRGBA8(255, 120, 40));
    sparks.shape.radius = size * 0.1f;
    sparks.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 1}}, {0.7f, {1, 0.7f, 0.4f, 1}}, {1, {1, 0.4f, 0.2f, 0}}});

    return blast;
}

// Takes no size, so every underwater blast looks the same: 40 bubbles. They reuse the glow picture
// without the additive material, tinted pale blue.
GameObject& BuildUnderwaterBlast(Scene& scene) {
    GameObject& blast = scene.CreateObject("Underwater Blast");
    blast.AddComponent<FadingEffect>();
    ParticleSystem& bubbles = Burst(blast, "Bubbles", GlowSprite(), kSmokeOrder, 40);
    bubbles.main.startLifetime = {0.8f, 1.6f};
    bubbles.main.startSpeed = {0.5f, 2.5f};
    bubbles.main.startSize = {0.06f, 0.22f};
    bubbles.main.gravityModifier = -0.3f;  // bubbles rise
    bubbles.main.startColor =
        ParticleStartColor::Between({0.85f, 0.95f, 1, 0.8f}, {0.6f, 0.8f, 0.95f, 0.6f});
    bubbles.shape.radius = 0.3f;
    bubbles.colorOverLifetime.color = Gradient({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    return blast;
}

// Has no FadingEffect, unlike the blasts, so the mark does not remove itself. All marks share one
// cached picture.
GameObject& BuildScorch(Scene& scene) {
    GameObject& scorch = scene.CreateObject("Scorch");
    const ItemPicture& picture =
        CachedPicture("effect/scorch", [] { return PaintScorch(7, kScorchDiameterPx); });
    scorch.AddComponent<SpriteRenderer>(picture.sprite);
    return scorch;
}

}  // namespace

// Must run before anything that names these templates goes off, the launcher's shell included,
// which uses the small blast and the scorch.
void RegisterBlastEffectTemplates() {
    // The explicit return type matters: without it the lambda would deduce a plain GameObject and
    // try to return a copy. All three sizes name their object "Blast", so only the template key
    // tells them apart.
    Templates::Register(kBlastSmallTemplate, [](Scene& scene) -> GameObject& {
        return BuildBlast(scene, "Blast", 0.6f);
    });
    Templates::Register(kBlastTemplate, [](Scene& scene) -> GameObject& {
        return BuildBlast(scene, "Blast", 1.0f);
    });
    Templates::Register(kBlastLargeTemplate, [](Scene& scene) -> GameObject& {
        return BuildBlast(scene, "Blast", 1.6f);
    });
    Templates::Register(kBlastUnderwaterTemplate, BuildUnderwaterBlast);
    Templates::Register(kScorchTemplate, BuildScorch);
}

}  // namespace qb
