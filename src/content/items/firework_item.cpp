// The firework rocket of the Pyrotechnic page. Lit by one activation, it whistles and climbs on
// a trail of sparks and bursts into coloured stars high up. It pushes and hurts nothing.
// Tuning, in our units: 5 N·s of thrust a second on 0.3 kg is 16.7 units/s² against gravity's
// 9.81, so after its 1.6 s fuse it bursts about 9 units up: high over the creatures, still
// inside the default view (about 10 units from the ground to the top of the screen).
#include "content/art/firework_art.h"
#include "content/art/particle_art.h"
#include "content/items/explosive_effects.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "content/items/special_explosive_catalogue.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/render/particle_system.h"
#include "weapons/firework_behaviour.h"
#include "world/global_vars.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kFireworkId = 7012;

GameObject& BuildFirework(Scene& scene, const ItemPicture& picture) {
    ItemBody body;
    body.mass = 0.3f;
    body.angularDrag = 3;  // the stick keeps it flying straight
    body.shape = ItemShape::Hull();
    body.surface = {0.7f, 0.2f, 0.05f};
    body.sounds = {SoundMaterial::Cloth, ImpactStrength::Soft};
    GameObject& rocket = BuildPictureItem(scene, "Firework", picture, body);
    AddGrip(rocket, {0, -0.35f});
    auto& firework = rocket.AddComponent<FireworkBehaviour>();
    firework.explosionTime = 1.6f;
    firework.force = 5;
    firework.explosionParticle = kFireworkBurst;
    firework.whistleClip = NextVariation("firework_whistle");
    firework.explosionClip = NextVariation("explosion_firework");

    // The trail: sparks and a thin smoke blown down out of the tube, left where they were made.
    GameObject& nozzle = scene.CreateObject("Exhaust", &rocket.transform());
    nozzle.transform().SetLocalPosition(FireworkNozzleOffset());
    auto& sparks = nozzle.AddComponent<ParticleSystem>();
    sparks.sprite = CachedPicture("effect/spark glow", [] {
                        return PaintGlow({1, 0.95f, 0.7f, 1}, 6);
                    }).sprite;
    sparks.sortingOrder = 31;
    sparks.main.playOnAwake = false;
    sparks.main.simulationSpace = SimulationSpace::World;
    sparks.main.startLifetime = {0.25f, 0.6f};
    sparks.main.startSpeed = {2, 4};
    sparks.main.startSize = {0.06f, 0.14f};
    sparks.main.startColor = ParticleStartColor::Between({1, 0.9f, 0.5f, 1}, {1, 0.55f, 0.2f, 1});
    sparks.main.gravityModifier = 0.4f;
    sparks.emission.rateOverTime = 90;
    sparks.shape.shape = EmitterShape::Cone;
    sparks.shape.rotation = 180;  // out of the bottom of the tube
    sparks.shape.angle = 12;
    sparks.shape.radius = 0.03f;
    sparks.colorOverLifetime.enabled = true;
    sparks.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}});
    firework.launchParticle = &sparks;

    auto& whistle = nozzle.AddComponent<AudioSource>();
    whistle.spatialBlend = 1;
    whistle.volume = 0.7f;
    whistle.outputGroup =
        GlobalVars::Instance ? GlobalVars::Instance->effectsMixerGroup : AudioGroup::Effects;
    firework.audioSource = &whistle;

    rocket.AddComponent<Interactable>().onInteract.AddListener(firework,
                                                               &FireworkBehaviour::Interact);
    return rocket;
}

}  // namespace

StarterItem FireworkItem() {
    StarterItem item;
    item.id = kFireworkId;
    item.name = "Firework";
    item.description = "Light it and stand back: a whistle, a trail of sparks, a burst of stars.";
    item.category = ItemCategory::Pyrotechnic;
    item.picture = [] { return PaintFirework(kFireworkId); };
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildFirework(scene, CachedPicture(ItemPictureKey("Firework"), picture));
    };
    return item;
}

}  // namespace qb
