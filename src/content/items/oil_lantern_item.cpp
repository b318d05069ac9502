// The oil lantern: a brass lantern whose flame lights its surroundings. The light is a child
// at the flame, kept in proportion by a LightScaler when the lantern is resized; embers rise
// from the flame, and a ParticleZone keeps that effect only while it sits on the lantern. The
// light's colour is the lantern's colour parameter ("Change color"), warm lamplight at first.
#include "content/art/lantern_art.h"
#include "content/art/particle_art.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/starter_items.h"
#include "machines/parameter_behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/light_2d.h"
#include "platform/render/particle_system.h"
#include "world/light_scaler.h"
#include "world/particle_zone.h"

namespace qb {
namespace {

// The id doubles as the seed handed to PaintLantern, so changing it can alter the drawing as well
// as the catalogue entry.
constexpr int kLanternId = 1024;

// Hands the light back so that BuildLantern can pass it on to AddLightColour. As a child of the
// lantern, the glow object moves and turns with it.
PointLight2D& AddFlameLight(GameObject& lantern, Vec2 flame) {
    GameObject& glow = lantern.scene().CreateObject("Light", &lantern.transform());
    glow.transform().SetLocalPosition(flame);
    auto& light = glow.AddComponent<PointLight2D>();
    light.color = {1.0f, 0.78f, 0.45f, 1};
    light.intensity = 1.2f;
    light.innerRadius = 0.5f;
    light.outerRadius = 4.0f;
    light.falloff = 1.6f;
    auto& scaler = glow.AddComponent<LightScaler>();
    // The scaler sits on the glow child, so it has to be told that the lantern is the object whose
    // size counts.
    scaler.parentTransform = &lantern;
    scaler._light = &light;
    return light;
}

// The parameter starts from the colour the light already has, so call this after the light is set
// up. It keeps a pointer to the light.
void AddLightColour(GameObject& lantern, PointLight2D& light) {
    auto& parameter = lantern.AddComponent<ParameterBehaviour>();
    parameter.hasColorParameter = true;
    parameter._color = light.color;
    parameter.lightToChangeColor = &light;
}

void AddEmbers(GameObject& lantern, Vec2 flame, Collider& body) {
    GameObject& embers = lantern.scene().CreateObject("Embers", &lantern.transform());
    embers.transform().SetLocalPosition(flame + Vec2{0, 0.12f});
    auto& particles = embers.AddComponent<ParticleSystem>();
    particles.sprite = CachedPicture("effect/ember", [] { return PaintEmber(); }).sprite;
    particles.sortingOrder = 12;
    particles.main.startLifetime = {0.3f, 0.6f};
    particles.main.startSpeed = {0.15f, 0.35f};
    particles.main.startSize = {0.06f, 0.09f};
    // A negative modifier turns gravity round: the embers gain upward speed at 3% of the normal
    // pull.
    particles.main.gravityModifier = -0.03f;
    // Embers live 0.45 s on average, so four a second leaves about two in the air at once (4 ×
    // 0.45 = 1.8).
    particles.emission.rateOverTime = 4;
    particles.shape.shape = EmitterShape::Cone;
    particles.shape.angle = 15;
    particles.shape.radius = 0.04f;
    particles.sizeOverLifetime.enabled = true;
    auto& zone = embers.AddComponent<ParticleZone>();
    zone.radius = 0.3f;
    zone.mainCollider = &body;
}

GameObject& BuildLantern(Scene& scene, const ItemPicture& picture) {
    ItemBody body;
    body.mass = 1.5f;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.5f, 0.05f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Soft};
    body.floatage = 1.2f;
    GameObject& lantern = scene.CreateObject("Oil Lantern");
    AddItemSprite(lantern, picture);
    // Has to run before AddEmbers below, whose argument dereferences the collider this adds.
    AddItemBody(lantern, body, picture);
    const Vec2 flame = LanternFlameOffset();
    // The inner call runs first and creates the light that the parameter is then bound to.
    AddLightColour(lantern, AddFlameLight(lantern, flame));
    AddEmbers(lantern, flame, *lantern.GetComponent<Collider>());
    AddGrip(lantern, {0, 0.42f});
    return lantern;
}

}  // namespace

StarterItem OilLanternItem() {
    StarterItem item;
    item.id = kLanternId;
    item.name = "Oil Lantern";
    item.description = "A brass lantern with a real flame. Lights up the night.";
    item.picture = [] { return PaintLantern(kLanternId); };
    // The painter is copied into the lambda here, so item.picture must be assigned before this
    // line.
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildLantern(scene, CachedPicture(ItemPictureKey("Oil Lantern"), picture));
    };
    return item;
}

}  // namespace qb
