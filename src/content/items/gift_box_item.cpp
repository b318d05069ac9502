// The gift box: a wrapped present in one of three wrappings, picked when it appears. Its
// activation opens it once: the lid flies off as a particle, confetti bursts out, a fanfare
// plays as a one-shot sound object and a random item pops out of the box. The box and lid
// change drawing layer together.
#include <array>

#include "content/art/art_units.h"
#include "content/art/gift_box_art.h"
#include "content/art/item_icon_art.h"
#include "content/art/particle_art.h"
#include "content/items/item_body.h"
#include "content/items/one_shot_sound.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "world/dynamic_layer_group.h"
#include "world/gift_behaviour.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kGiftId = 1033;
constexpr const char* kGiftName = "Gift Box";

// What can be inside: small, cheerful things (and, now and then, another gift).
const std::vector<std::string> kGifts = {"Rubber Duck",   "Beach Ball", "Football",
                                         "Rubber Ball",   "Snow Globe", "Jam Jar",
                                         "Party Balloon", "Book",       "Gift Box"};

GiftBoxStyle WrappingStyle(int wrapping) {
    GiftBoxStyle style;
    style.wrapping = wrapping;
    return style;
}
const ItemPicture& BoxPicture(int wrapping) {
    return CachedPicture("gift box/box " + std::to_string(wrapping),
                         [=] { return PaintGiftBox(kGiftId, WrappingStyle(wrapping)); });
}
const ItemPicture& LidPicture(int wrapping) {
    return CachedPicture("gift box/lid " + std::to_string(wrapping),
                         [=] { return PaintGiftLid(kGiftId, WrappingStyle(wrapping)); });
}

// The lid thrown off when the gift opens: one particle showing the lid, tumbling away.
ParticleSystem& AddLidBurst(GameObject& box, const GameObject& lid) {
    GameObject& burst = box.scene().CreateObject("Lid Burst", &box.transform());
    burst.transform().SetLocalPosition(lid.transform().localPosition());
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.sortingOrder = 13;
    particles.main.playOnAwake = false;
    particles.main.loop = false;
    particles.main.duration = 0.1f;
    particles.main.startLifetime = 1.2f;
    particles.main.startSpeed = {3.5f, 4.5f};
    particles.main.startSize = 1.0f;  // the lid picture at its own width
    particles.main.startAngularVelocity = {-400, 400};
    particles.main.gravityModifier = 1;
    particles.main.simulationSpace = SimulationSpace::World;
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, 1, 1, 0.01f}};
    particles.shape.shape = EmitterShape::Cone;
    particles.shape.angle = 20;
    particles.shape.radius = 0.01f;
    particles.colorOverLifetime.enabled = true;
    particles.colorOverLifetime.color = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    return particles;
}

ParticleSystem& AddConfetti(GameObject& box) {
    GameObject& confetti = box.scene().CreateObject("Confetti", &box.transform());
    confetti.transform().SetLocalPosition({0, 0.35f});
    auto& particles = confetti.AddComponent<ParticleSystem>();
    particles.sprite =
        CachedPicture("effect/confetti", [] { return PaintConfetti(Color::White()); }).sprite;
    particles.sortingOrder = 14;
    particles.main.playOnAwake = false;
    particles.main.loop = false;
    particles.main.duration = 0.2f;
    particles.main.startLifetime = {1.2f, 2.2f};
    particles.main.startSpeed = {2.5f, 5.0f};
    particles.main.startSize = {0.08f, 0.12f};
    particles.main.startAngularVelocity = {-360, 360};
    particles.main.startColor =
        ParticleStartColor::Between({1.0f, 0.35f, 0.4f, 1}, {0.35f, 0.75f, 1.0f, 1});
    particles.main.gravityModifier = 0.35f;
    particles.main.simulationSpace = SimulationSpace::World;
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, 40, 1, 0.01f}};
    particles.shape.shape = EmitterShape::Cone;
    particles.shape.angle = 35;
    particles.shape.radius = 0.3f;
    return particles;
}

GameObject& BuildGiftBox(Scene& scene) {
    ItemBody body;
    body.mass = 2;
    body.shape = ItemShape::Box({0.875f, 0.75f});
    body.surface = {1, 0.6f, 0.05f};
    body.sounds = {SoundMaterial::Wood, ImpactStrength::Soft};
    body.floatage = 2;
    GameObject& box = scene.CreateObject(kGiftName);
    SpriteRenderer& boxRenderer = AddItemSprite(box, BoxPicture(0));
    AddItemBody(box, body, BoxPicture(0));

    GameObject& lid = scene.CreateObject("Lid", &box.transform());
    const GiftBoxStyle style;
    lid.transform().SetLocalPosition(GiftLidOffset(style));
    SpriteRenderer& lidRenderer = AddItemSprite(lid, LidPicture(0), boxRenderer.sortingOrder + 1);
    // The lid's band collides with the box's body; its bow does not.
    auto& lidCollider = lid.AddComponent<BoxCollider>();
    lidCollider.SetSize({style.lidUnits.x, style.lidBandUnits});
    lidCollider.SetOffset({0, (style.lidBandUnits - style.lidUnits.y) * 0.5f});

    auto& gift = box.AddComponent<GiftBehaviour>();
    for (int wrapping = 0; wrapping < kGiftWrappingCount; ++wrapping) {
        gift.randomSprites.push_back(BoxPicture(wrapping).sprite);
        gift.randomLidSprites.push_back(LidPicture(wrapping).sprite);
    }
    gift.spriteRenderer = &boxRenderer;
    gift.lid = &lid;
    gift.lidCollider = &lidCollider;
    gift._collider = box.GetComponent<BoxCollider>();
    gift.lidParticle = &AddLidBurst(box, lid);
    gift.openParticle = &AddConfetti(box);
    gift.gifts = kGifts;
    // A hop of a metre or two, a little away from the box's front.
    gift.giftUpForce = 6;
    gift.giftSideForce = 1.5f;

    auto& fanfare = box.AddComponent<OneShotSound>();
    fanfare.clips = NamedSounds("spawn_pop");
    auto& interactable = box.AddComponent<Interactable>();
    interactable.hasActivationState = false;
    interactable.onInteract.AddListener(gift, &GiftBehaviour::InteractEvent);
    interactable.onInteract.AddListener(fanfare, &OneShotSound::Play);

    auto& layers = box.AddComponent<DynamicLayerGroup>();
    layers.mainSpriteRenderer = &boxRenderer;
    layers.spriteRenderers = {&lidRenderer};
    return box;
}

// The box with its lid on, as one picture.
Image PaintWrappedGift() {
    const Image& box = BoxPicture(0).image;
    const Image& lid = LidPicture(0).image;
    const Vec2 offset = GiftLidOffset({}) * static_cast<float>(kPixelsPerUnit);
    return StackPictures(box, lid,
                         {(box.width - lid.width) / 2 + RoundToInt(offset.x),
                          (box.height - lid.height) / 2 + RoundToInt(offset.y)});
}

}  // namespace

StarterItem GiftBoxItem() {
    StarterItem item;
    item.id = kGiftId;
    item.name = kGiftName;
    item.description = "Tap to open. What's inside? Only one way to find out.";
    item.picture = PaintWrappedGift;
    item.build = BuildGiftBox;
    return item;
}

}  // namespace qb
