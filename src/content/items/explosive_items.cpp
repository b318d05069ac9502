// The explosive items; see explosive_catalogue.h.
#include "content/art/explosive_art.h"
#include "content/art/particle_art.h"
#include "content/items/blast_effects.h"
#include "content/items/explosive_catalogue.h"
#include "content/items/fizzing_spark.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_picture.h"
#include "content/items/item_sounds.h"
#include "machines/parameter_behaviour.h"
#include "platform/core/scene.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_renderer.h"
#include "weapons/bomb_behaviour.h"
#include "world/interactable.h"

namespace qb {
namespace {

// Each id is also the number handed to the item's painter in ExplosiveItem, so changing one
// changes the painter's input as well as the catalogue record.
constexpr int kGrenadeId = 7002;
constexpr int kTimerBombId = 7003;
constexpr int kContactBombId = 7004;
constexpr int kDynamiteId = 7005;
constexpr int kExplosiveBarrelId = 7006;

// The parts of a body that every explosive has in common. Callers choose mass and material; the
// shape is a hull unless one is passed, which only the contact bomb does.
ItemBody ExplosiveBody(float mass, SoundMaterial material, ItemShape shape = ItemShape::Hull()) {
    ItemBody body;
    body.mass = mass;
    body.shape = std::move(shape);
    body.surface = {0.8f, 0.2f, 0.05f};
    body.sounds = {material, ImpactStrength::Soft};
    return body;
}

// Blast settings shared by the hand-held charges; items change what differs.
struct Charge {
    // These defaults are the grenade's settings as they stand, since BuildGrenade passes an empty
    // Charge. Changing one also changes every other item that does not name that field. Designated
    // initialisers must keep the order of declaration here.
    float radius = 6;
    float force = 400;
    std::array<int, 2> damage = {40, 60};
    float fuse = 3;
    int tearChance = 5;
    float shake = 0.3f;
    const char* sound = "explosion_small";
    // Points at a template name that is read in AddCharge, so it must not be null.
    const std::string* effect = &kBlastTemplate;
};

// Makes an item explosive: adds the bomb with its blast settings and an Interactable that triggers
// it. The bomb is returned so that a builder can go on to set a timer, an impact trigger or a
// chain reaction. Call it once per item, and before anything that looks up the item's
// Interactable.
BombBehaviour& AddCharge(GameObject& item, const Charge& c) {
    auto& bomb = item.AddComponent<BombBehaviour>();
    bomb.explosionRadius = c.radius;
    bomb.explosionForce = c.force;
    bomb.explosionTime = c.fuse;
    bomb.damage = c.damage;
    bomb.chanceToTearPart = c.tearChance;
    bomb.shakeIntensity = c.shake;
    bomb.shakeDuration = 0.35f;
    bomb.explosionSound = NextVariation(c.sound);
    bomb.particle = *c.effect;
    bomb.underwaterParticle = kBlastUnderwaterTemplate;
    bomb.decal = kScorchTemplate;
    // The scorch mark scales with the blast: a radius of 6 leaves a mark of 1.8, the contact
    // bomb's 3.5 one of 1.05.
    bomb.decalRadius = c.radius * 0.3f;
    // Wound sizes in skin pixels: torn patches, and deep ones now and then.
    bomb.woundRadius = {{4, 4}, {5, 4}, {6, 5}};
    bomb.criticalChance = {15, 35};
    bomb.criticalWoundRadius = {{6, 6}, {8, 7}};
    auto& interactable = item.AddComponent<Interactable>();
    interactable.onInteract.AddListener(bomb, &BombBehaviour::Interact);
    return bomb;
}

// The reference reaches into the cached picture, so it relies on that entry staying in place.
const SpritePtr& EmberSprite() {
    return CachedPicture("effect/fuse ember", PaintEmber).sprite;
}

// The dynamite's spark: a small spray of embers at the cord's end, dark until lit.
void AddFizzingSpark(GameObject& stick) {
    GameObject& end = stick.scene().CreateObject("Fuse Spark", &stick.transform());
    // Half the stick's height up from its centre, which is the top edge. As a child object the
    // spark follows the stick when it is moved or turned.
    end.transform().SetLocalPosition({0.03f, kDynamiteSizeUnits.y * 0.5f});
    auto& sparks = end.AddComponent<ParticleSystem>();
    sparks.sprite = EmberSprite();
    sparks.sortingOrder = 12;
    // The emitter must stay silent until FizzingSpark is told to light it, or an unlit stick would
    // already be sparking.
    sparks.main.playOnAwake = false;
    sparks.main.loop = true;
    sparks.main.duration = 1;
    sparks.main.simulationSpace = SimulationSpace::World;
    sparks.main.startLifetime = {0.15f, 0.35f};
    sparks.main.startSpeed = {0.6f, 1.6f};
    sparks.main.startSize = {0.03f, 0.06f};
    sparks.main.gravityModifier = 0.3f;
    sparks.main.startColor = ParticleStartColor::Between(Color::FromRGBA8(255, 240, 160),
                                                         Color::FromRGBA8(255, 140, 40));
    // With lifetimes of 0.15 to 0.35 seconds, about ten embers are alive at a time (40 × 0.25).
    sparks.emission.rateOverTime = 40;
    sparks.shape.angle = 70;
    sparks.shape.radius = 0.01f;
    sparks.colorOverLifetime.enabled = true;
    // Alpha reaches zero at the end of life, so embers fade out instead of vanishing abruptly.
    sparks.colorOverLifetime.color = Gradient({{0, {1, 1, 1, 1}}, {1, {1, 0.5f, 0.2f, 0}}});
    auto& fizz = stick.AddComponent<FizzingSpark>();
    fizz.sparks = &sparks;
    // The Interactable is used without a null check, so AddCharge must already have run on this
    // stick. One interaction then reaches both the bomb and the spark.
    stick.GetComponent<Interactable>()->onInteract.AddListener(fizz, &FizzingSpark::Light);
}

// The countdown display over the case's window: red pixel digits.
TextRenderer& AddTimerDisplay(GameObject& bomb) {
    GameObject& display = bomb.scene().CreateObject("Timer Display", &bomb.transform());
    display.transform().SetLocalPosition(kTimerDisplayOffsetUnits);
    // The starting text matches the timerValue of 10 set in BuildTimerBomb; keep the two in step.
    auto& text = display.AddComponent<TextRenderer>("0:10");
    text.color = Color::FromRGBA8(255, 70, 50);
    text.fontSize = 0.1f;
    text.sortingOrder = 11;
    return text;
}

// Turns a painter and a builder into a catalogue item. The painter may be any callable that takes
// the id as a uint32_t; it is captured by value, so the item does not depend on this call's
// arguments staying alive.
template <class Paint>
StarterItem ExplosiveItem(int id, const char* name, const char* description, Paint paint,
                          PictureItemBuilder build) {
    return PictureStarterItem(
        id, name, description, ItemCategory::Pyrotechnic,
        [id, paint] { return paint(static_cast<uint32_t>(id)); }, build);
}

// The plain case: every blast setting is a Charge default, with a fuse of 3.
GameObject& BuildGrenade(Scene& scene, const ItemPicture& picture) {
    GameObject& grenade =
        BuildPictureItem(scene, "Grenade", picture, ExplosiveBody(0.6f, SoundMaterial::Metal));
    AddGrip(grenade, {0, -0.05f});
    AddCharge(grenade, {});
    return grenade;
}

// The bomb, its display and its timer parameter all hold pointers to one another's components, so
// they have to be built together on the same item.
GameObject& BuildTimerBomb(Scene& scene, const ItemPicture& picture) {
    GameObject& bomb =
        BuildPictureItem(scene, "Timer Bomb", picture, ExplosiveBody(1.6f, SoundMaterial::Plastic));
    AddGrip(bomb, {0, 0});
    BombBehaviour& charge = AddCharge(bomb, {.radius = 6.5f, .force = 550, .damage = {50, 75}});
    charge.isTimer = true;
    charge.timerValue = 10;
    charge.timerText = &AddTimerDisplay(bomb);
    // The countdown is the player's number: "Change Timer", whole seconds from 1 up.
    auto& timer = bomb.AddComponent<ParameterBehaviour>();
    timer.hasFloatParameter = true;
    timer.floatChangingText = "Timer";
    // Taken from the charge rather than written again, so both start at 10. timerValue must
    // therefore be set before this line.
    timer._float = static_cast<float>(charge.timerValue);
    timer.minValue = 1;
    // Linked both ways: the parameter knows its bomb, and the bomb knows its parameter.
    timer.bombBehaviour = &charge;
    charge.parameterBehaviour = &timer;
    return bomb;
}

// The collider is a circle 0.06 units inside the picture's edge: a picture 0.6 across would get a
// radius of 0.24.
GameObject& BuildContactBomb(Scene& scene, const ItemPicture& picture) {
    GameObject& bomb = BuildPictureItem(
        scene, "Contact Bomb", picture,
        ExplosiveBody(1.2f, SoundMaterial::Metal,
                      ItemShape::Circle(kContactBombDiameterUnits * 0.5f - 0.06f)));
    AddGrip(bomb, {0, 0});
    BombBehaviour& charge = AddCharge(bomb, {.radius = 3.5f, .force = 450, .damage = {35, 55}});
    // A throw or a fall of a couple of units sets it off; being set down does not.
    charge.detonateByCollision = true;
    charge.collisionDetonateThreshold = 8;
    return bomb;
}

// The fuse of 4 is also promised in the item's description, so change both together.
// AddFizzingSpark comes after AddCharge because it needs the Interactable added there.
GameObject& BuildDynamite(Scene& scene, const ItemPicture& picture) {
    GameObject& stick =
        BuildPictureItem(scene, "Dynamite", picture, ExplosiveBody(0.4f, SoundMaterial::Cloth));
    AddGrip(stick, {0, -0.1f});
    AddCharge(stick, {.radius = 6, .force = 500, .damage = {45, 70}, .fuse = 4});
    AddFizzingSpark(stick);
    return stick;
}

// The heavy one: it has no grip, uses the large blast and has a fuse of only 0.5.
GameObject& BuildExplosiveBarrel(Scene& scene, const ItemPicture& picture) {
    GameObject& barrel = BuildPictureItem(scene, "Explosive Barrel", picture,
                                          ExplosiveBody(15, SoundMaterial::Metal));
    BombBehaviour& charge = AddCharge(barrel, {.radius = 5,
                                               .force = 650,
                                               .damage = {50, 80},
                                               .fuse = 0.5f,
                                               .tearChance = 10,
                                               .shake = 0.5f,
                                               .sound = "explosion_large",
                                               .effect = &kBlastLargeTemplate});
    charge.chainReaction = true;
    return barrel;
}

}  // namespace

StarterItem GrenadeItem() {
    return ExplosiveItem(kGrenadeId, "Grenade",
                         "Pull the pin and count to three. Then be somewhere else.", PaintGrenade,
                         BuildGrenade);
}

StarterItem TimerBombItem() {
    return ExplosiveItem(kTimerBombId, "Timer Bomb",
                         "Starts counting down when activated. The display says how long.",
                         PaintTimerBomb, BuildTimerBomb);
}

StarterItem ContactBombItem() {
    return ExplosiveItem(kContactBombId, "Contact Bomb",
                         "Goes off when something hits it hard. Handle with care.",
                         PaintContactBomb, BuildContactBomb);
}

StarterItem DynamiteItem() {
    return ExplosiveItem(kDynamiteId, "Dynamite",
                         "Light the cord: four seconds of fizzing, then boom.", PaintDynamite,
                         BuildDynamite);
}

StarterItem ExplosiveBarrelItem() {
    return ExplosiveItem(kExplosiveBarrelId, "Explosive Barrel",
                         "Any blast that reaches it sets it off. Line them up.",
                         PaintExplosiveBarrel, BuildExplosiveBarrel);
}

// Listed in id order, 7002 to 7006. An item left out of this list is not registered.
std::vector<StarterItem> ExplosiveCatalogue() {
    return {GrenadeItem(), TimerBombItem(), ContactBombItem(), DynamiteItem(),
            ExplosiveBarrelItem()};
}

// The blast templates go first, so the names the charges refer to are registered before the items
// that use them.
void RegisterExplosiveCatalogue() {
    RegisterBlastEffectTemplates();
    for (const StarterItem& item : ExplosiveCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
