// The torch and the fire extinguisher: the two devices a player plays with fire with. Each
// activation switches one on or off (EmitterSwitch): the torch burns with a real flame whose
// particles light what they touch, the extinguisher sprays foam whose particles put fires out,
// the torch's among them.
#include "content/art/fire_extinguisher_art.h"
#include "content/art/fire_particle_art.h"
#include "content/art/torch_art.h"
#include "content/items/emitter_switch.h"
#include "content/items/fire_catalogue.h"
#include "content/items/flame_effect.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "creatures/fire_damage.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/render/light_2d.h"
#include "platform/render/particle_system.h"
#include "world/global_vars.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kTorchId = 7000;
constexpr int kExtinguisherId = 7001;

// What the two devices have in common; they differ in weight and in sound, 0.8 and wood for the
// torch, 4 and metal for the extinguisher.
ItemBody DeviceBody(float mass, SoundMaterial material) {
    ItemBody body;
    body.mass = mass;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.6f, 0.05f};
    body.sounds = {material, ImpactStrength::Soft};
    return body;
}

// Wires use to the toggle and returns the switch still empty: each builder then fills in the
// emitters, loop and sounds that belong to its device.
EmitterSwitch& AddSwitch(GameObject& device) {
    auto& interactable = device.AddComponent<Interactable>();
    auto& toggle = device.AddComponent<EmitterSwitch>();
    toggle.interactable = &interactable;
    interactable.onInteract.AddListener(toggle, &EmitterSwitch::Toggle);
    return toggle;
}

// Sets up a looping sound without starting it, since the switch decides when it is heard. The
// variation is picked once here, so a built object keeps the same one.
AudioSource& AddLoop(GameObject& object, const char* sound, float volume) {
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(NextVariation(sound));
    source.loop = true;
    source.volume = volume;
    source.spatialBlend = 1;
    // Falls back to the general effects group in a scene that has no GlobalVars.
    source.outputGroup =
        GlobalVars::Instance ? GlobalVars::Instance->effectsMixerGroup : AudioGroup::Effects;
    return source;
}

GameObject& BuildTorch(Scene& scene, const ItemPicture& picture) {
    GameObject& torch =
        BuildPictureItem(scene, "Torch", picture, DeviceBody(0.8f, SoundMaterial::Wood));
    AddGrip(torch, {0, -0.25f});
    EmitterSwitch& toggle = AddSwitch(torch);
    // The torch's fire: no flame of its own (the switch shows one) and it never burns down.
    auto& fire = torch.AddComponent<FireDamage>();
    fire.firePrefab.clear();
    fire.hasBurnCoroutine = false;
    toggle.fire = &fire;

    // The shared flame, kept to the size of the cloth head and switched by the torch.
    GameObject* flame = scene.Instantiate(
        FireDamage::kDefaultFirePrefab, TorchHeadOffset() - Vec2{0, 0.12f}, 0, &torch.transform());
    // Without the flame template the torch is still a complete item to hold and toggle; it only
    // has nothing to show.
    if (!flame) return torch;
    // The offset is measured from the torch, so it is set again as a local position now that the
    // flame is its child.
    flame->transform().SetLocalPosition(TorchHeadOffset() - Vec2{0, 0.12f});
    if (auto* effect = flame->GetComponent<FlameEffect>()) {
        effect->fitToParent = false;
        effect->crackle = nullptr;  // the switch plays it while lit
    }
    if (auto* crackle = flame->GetComponent<AudioSource>()) toggle.loop = crackle;
    // One child can play several parts, so each test stands alone: it may be an emitter, carry the
    // fire tag and hold a light. Only direct children are looked at.
    for (Transform* child : flame->transform().children()) {
        GameObject& part = child->gameObject();
        if (auto* emitter = part.GetComponent<ParticleSystem>()) {
            // Keeps a newly made torch unlit until the switch starts its emitters.
            emitter->main.playOnAwake = false;
            emitter->shape.boxSize = {0.16f, 0.14f};
            toggle.emitters.emplace_back(emitter);
        }
        // A torch burns tall: faster, livelier flames than a burning object's.
        if (part.tag == FireDamage{}.fireTag) {
            auto* flames = part.GetComponent<ParticleSystem>();
            flames->main.startSpeed = {0.5f, 1.0f};
            flames->main.startSize = {0.22f, 0.4f};
            flames->emission.rateOverTime = 30;
        }
        // Lights go to the switch as whole objects to show or hide, apart from the emitters it
        // starts and stops.
        if (part.GetComponent<Light2D>()) toggle.shown.emplace_back(part);
    }
    return torch;
}

GameObject& BuildExtinguisher(Scene& scene, const ItemPicture& picture) {
    GameObject& extinguisher =
        BuildPictureItem(scene, "Fire Extinguisher", picture, DeviceBody(4, SoundMaterial::Metal));
    AddGrip(extinguisher, {-0.08f, 0.38f});
    EmitterSwitch& toggle = AddSwitch(extinguisher);

    GameObject& nozzle = scene.CreateObject("Spray", &extinguisher.transform());
    nozzle.transform().SetLocalPosition(ExtinguisherNozzleOffset());
    // Tagged on the nozzle, the object that owns the particles, and not on the extinguisher
    // itself.
    nozzle.tag = FireDamage{}.extinguisherTag;
    auto& spray = nozzle.AddComponent<ParticleSystem>();
    spray.sprite = CachedPicture("effect/foam", PaintFoamBlob).sprite;
    spray.sortingOrder = 30;
    spray.collision.enabled = true;
    spray.main.playOnAwake = false;
    // Foam already in the air keeps its own path when the extinguisher is turned or carried away.
    spray.main.simulationSpace = SimulationSpace::World;
    spray.main.startLifetime = {0.55f, 0.85f};
    // With the lifetimes above, foam flies between 5 x 0.55 = 2.75 and 7 x 0.85 = 5.95 units,
    // before gravity bends it or something stops it.
    spray.main.startSpeed = {5.0f, 7.0f};
    spray.main.startSize = {0.1f, 0.2f};
    spray.main.gravityModifier = 0.35f;
    // At an average life of 0.7 seconds, about 56 particles are in the air at once.
    spray.emission.rateOverTime = 80;
    spray.shape.shape = EmitterShape::Cone;
    spray.shape.rotation = -90;  // along the nozzle, to the item's front
    spray.shape.angle = 7;
    spray.shape.radius = 0.03f;
    spray.sizeOverLifetime.enabled = true;
    // Each blob swells from half its starting size to 2.2 times it: one of 0.2 grows from 0.1 to
    // 0.44.
    spray.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.5f, 1, 2.2f);
    spray.colorOverLifetime.enabled = true;
    spray.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}});
    toggle.emitters.emplace_back(spray);
    toggle.loop = &AddLoop(nozzle, "extinguisher_hiss", 0.5f);
    toggle.startSound = NextVariation("extinguisher_start");
    toggle.stopSound = NextVariation("extinguisher_stop");
    return extinguisher;
}

// The torch burning, as the inventory shows it.
Image PaintLitTorch() {
    Image torch = PaintTorch(kTorchId);
    const Image flame = PaintFlameTongue();
    // The flame overlaps the head by five rows, yet only three are taken off the height, which
    // leaves two rows free above it. A torch 40 high and a flame 12 high give 49 rows, with the
    // flame in rows 35 to 46.
    Image out(torch.width, torch.height + flame.height - 3);
    for (int y = 0; y < torch.height; ++y)
        for (int x = 0; x < torch.width; ++x) out.Set(x, y, torch.Get(x, y));
    // Whole-number division: a torch 9 wide and a flame 4 wide leave 2 columns on the left and 3
    // on the right.
    const int left = (torch.width - flame.width) / 2;
    // Skipping empty pixels keeps the head visible around the flame. A half-transparent pixel
    // replaces the torch's pixel and is not blended with it.
    for (int y = 0; y < flame.height; ++y)
        for (int x = 0; x < flame.width; ++x)
            if (flame.Get(x, y).a) out.Set(left + x, torch.height - 5 + y, flame.Get(x, y));
    return out;
}

}  // namespace

StarterItem TorchItem() {
    StarterItem item;
    item.id = kTorchId;
    item.name = "Torch";
    item.description = "A pitch-soaked torch. Light it, then set the world on fire.";
    item.category = ItemCategory::Pyrotechnic;
    item.picture = PaintLitTorch;
    // The body is painted unlit and cached under its own key, because the item's picture shows the
    // torch burning.
    item.build = [](Scene& scene) -> GameObject& {
        return BuildTorch(scene, CachedPicture("torch/body", [] { return PaintTorch(kTorchId); }));
    };
    return item;
}

StarterItem FireExtinguisherItem() {
    StarterItem item;
    item.id = kExtinguisherId;
    item.name = "Fire Extinguisher";
    item.description = "Foam under pressure. Point the nozzle at the fire and press.";
    item.category = ItemCategory::Pyrotechnic;
    item.picture = [] { return PaintFireExtinguisher(kExtinguisherId); };
    // Copies item.picture, so that must be set first. The key has to spell the item's name
    // exactly, or the icon and the object would no longer share a picture.
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildExtinguisher(scene,
                                 CachedPicture(ItemPictureKey("Fire Extinguisher"), picture));
    };
    return item;
}

}  // namespace qb
