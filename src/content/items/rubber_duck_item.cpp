// The rubber duck: a light, floaty, bouncy bath duck. One in twenty-five is golden: a
// StartRandomAction rolls when the duck first appears and, when it comes up, switches the duck
// to its golden look and lets its sparkle show (the variant switch of SnowGlobeVariants).
#include "content/art/particle_art.h"
#include "content/art/rubber_duck_art.h"
#include "content/items/item_body.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "world/snow_globe_variants.h"
#include "world/start_random_action.h"

namespace qb {
namespace {

constexpr int kDuckId = 1032;
constexpr float kGoldenChance = 3;  // percent: a roll of 0..3 out of 0..100

Image PaintPlainDuck() {
    return PaintRubberDuck(kDuckId);
}

void AddSparkle(GameObject& duck, SnowGlobeVariants& variants) {
    GameObject& sparkle = duck.scene().CreateObject("Sparkle", &duck.transform());
    auto& particles = sparkle.AddComponent<ParticleSystem>();
    particles.sprite = CachedPicture("effect/glint", [] {
                           return PaintGlow({1.0f, 0.93f, 0.6f, 1}, 6);
                       }).sprite;
    particles.sortingOrder = 12;
    particles.main.startLifetime = {0.3f, 0.7f};
    particles.main.startSpeed = {0.0f, 0.1f};
    particles.main.startSize = {0.12f, 0.2f};
    particles.emission.rateOverTime = 5;
    particles.shape.shape = EmitterShape::Box;
    particles.shape.boxSize = {0.6f, 0.45f};
    particles.sizeOverLifetime.enabled = true;
    particles.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    sparkle.SetActive(false);
    variants.secondVariantGameObject = &sparkle;
}

GameObject& BuildDuck(Scene& scene) {
    const ItemPicture& plain = CachedPicture(ItemPictureKey("Rubber Duck"), PaintPlainDuck);
    const ItemPicture& golden = CachedPicture("rubber duck/golden", [] {
        return PaintRubberDuck(kDuckId, {{0.75f, 0.625f}, true});
    });
    ItemBody body;
    body.mass = 0.2f;
    // A flat-bottomed body and a round head: the duck sits upright, as bath ducks do.
    body.shape =
        ItemShape::Capsule({0.63f, 0.375f}, CapsuleDirection::Horizontal, {-0.045f, -0.125f});
    body.surface = {1, 0.7f, 0.5f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Soft};
    body.floatage = 4;
    body.drag = 0.2f;
    GameObject& duck = scene.CreateObject("Rubber Duck");
    SpriteRenderer& renderer = AddItemSprite(duck, plain);
    AddItemBody(duck, body, plain);
    auto& head = duck.AddComponent<CircleCollider>();
    head.SetRadius(0.1875f);
    head.SetOffset({0.12f, 0.1125f});
    head.SetMaterial(body.surface);

    auto& variants = duck.AddComponent<SnowGlobeVariants>();
    variants.secondVariantTexture = golden.sprite;
    variants._spriteRenderer = &renderer;
    AddSparkle(duck, variants);
    auto& luck = duck.AddComponent<StartRandomAction>();
    luck.chance = kGoldenChance;
    luck.onEventTriggered.AddListener(variants, &SnowGlobeVariants::SetSecondVariant);
    return duck;
}

}  // namespace

StarterItem RubberDuckItem() {
    StarterItem item;
    item.id = kDuckId;
    item.name = "Rubber Duck";
    item.description = "A squeaky bath duck. Rumour says a few are solid gold.";
    item.picture = PaintPlainDuck;
    item.build = BuildDuck;
    return item;
}

}  // namespace qb
