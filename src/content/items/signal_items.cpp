// The switch flips its output on every tap (or pulse); the push button holds its output on for
// a moment after a tap and then lets go (ButtonTrigger). Both click when used, and a lamp on
// each lights while the output is on.
#include "content/items/signal_items.h"

#include "content/art/art_units.h"
#include "content/art/cable_art.h"
#include "content/art/signal_device_art.h"
#include "content/items/item_body.h"
#include "content/items/item_picture.h"
#include "content/items/item_sounds.h"
#include "machines/button_trigger.h"
#include "machines/cable_kinds.h"
#include "machines/parameter_behaviour.h"
#include "machines/signal_source.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture.h"
#include "tools/wire_deleter.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

// Builds two tap-driven signal devices and supplies the looks of the cables between them. Each
// device starts as a picture item with a body; BuildSource then adds the SignalSource, its
// indicator child and the click sound. A further onInteract listener does the real work, straight
// on the source for the switch and through a ButtonTrigger for the push button.
// RegisterSignalContent passes the cable looks, the handle builder and both items on to their
// registries.
constexpr int kSwitchId = 6001;
constexpr int kPushButtonId = 6002;

// Repeat wrapping starts the picture again past its edge, so the pattern can run on along a cable
// instead of smearing its last pixels.
TexturePtr CableTexture(Image (*paint)()) {
    TexturePtr texture = Texture::FromImage(paint());
    texture->SetWrapMode(WrapMode::Repeat);
    return texture;
}

// The first call paints all four textures, whichever kind it asks for; later calls share them
// through the statics. The switch has no default, so an id outside the five kinds gets CableLook's
// own defaults back.
CableLook LookOf(int cableId) {
    static const TexturePtr rope = CableTexture(PaintRopeTexture);
    static const TexturePtr spring = CableTexture(PaintSpringTexture);
    static const TexturePtr weld = CableTexture(PaintWeldTexture);
    static const TexturePtr signal = CableTexture(PaintSignalCableTexture);
    CableLook look;
    switch (static_cast<CableKind>(cableId)) {
        case CableKind::Weld:
            look.texture = weld;
            look.width = 0.14f;
            break;
        case CableKind::Rope:
            look.texture = rope;
            look.width = 0.09f;
            break;
        case CableKind::Spring:
            look.texture = spring;
            look.width = 0.2f;
            break;
        case CableKind::SignalRope:
            look.texture = signal;
            look.width = 0.07f;
            break;
        case CableKind::SignalSpring:
            look.texture = spring;
            look.color = {0.75f, 0.8f, 1.0f, 1};  // a blue-tinted coil tells it from a plain one
            look.width = 0.16f;
            break;
    }
    return look;
}

GameObject& BuildDeleterHandle(Scene& scene) {
    const ItemPicture& picture = CachedPicture("wire/deleter", PaintWireDeleterHandle);
    GameObject& handle = scene.CreateObject(WireDeleter::kTemplateName);
    auto& sprite = handle.AddComponent<SpriteRenderer>(picture.sprite);
    sprite.sortingOrder = WireDeleter::kSortingOrder;
    auto& circle = handle.AddComponent<CircleCollider>();
    circle.SetRadius(WireDeleter::kRadius);
    // A trigger notices overlaps without pushing, so the handle does not shove the things it lies
    // on.
    circle.SetTrigger(true);
    handle.AddComponent<WireDeleter>();
    return handle;
}

// The body both devices share; only the mass differs, 0.4 for the switch and 0.5 for the push
// button.
ItemBody DeviceBody(float mass) {
    ItemBody body;
    body.mass = mass;
    body.shape = ItemShape::Hull();
    body.surface = {0.8f, 0.4f, 0.05f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Hard};
    return body;
}

// The device with its source, its on-look overlay as the indicator and a click on every use.
SignalSource& BuildSource(GameObject& device, const ItemPicture& onOverlay, const char* click) {
    // The device needs its body before this runs: the PhysicalBehaviour is looked up once, below,
    // and without one every use stays silent.
    Scene& scene = device.scene();
    GameObject& lit = scene.CreateObject("Indicator", &device.transform());
    lit.AddComponent<SpriteRenderer>(onOverlay.sprite).sortingOrder = 11;
    auto& source = device.AddComponent<SignalSource>();
    source.indicator = &lit;
    source.createBindButton = true;
    auto& interactable = device.AddComponent<Interactable>();
    Ref<PhysicalBehaviour> physical(device.GetComponent<PhysicalBehaviour>());
    // The listener outlives this call, so it keeps a Ref that it tests on each use. It also keeps
    // the bare click pointer, not a copy of the text: pass a string literal or something else that
    // lives as long as the device.
    interactable.onInteract.AddListener([physical, click] {
        if (PhysicalBehaviour* p = physical.Get()) p->MakeSound(NextVariation(click));
    });
    return source;
}

// The switch's label (shown above the plate, empty at first) and its colour, which paints the
// plate and, as a child parameter, the thrown-lever overlay so the two always match.
void AddSwitchParameter(GameObject& device, SignalSource& source, const ItemPicture& off) {
    Scene& scene = device.scene();
    GameObject& label = scene.CreateObject("Label", &device.transform());
    // Half the plate's height reaches its top edge and 0.14 more clears it: a plate 0.5 high puts
    // the label at 0.39.
    label.transform().SetLocalPosition({0, off.sprite->size().y * 0.5f + 0.14f});
    auto& text = label.AddComponent<TextRenderer>();
    text.fontSize = 0.12f;
    text.color = {0.16f, 0.17f, 0.19f, 1};
    // One above the indicator's 11, so the lit overlay cannot cover the text.
    text.sortingOrder = 12;
    auto& parameter = device.AddComponent<ParameterBehaviour>();
    parameter.hasStringParameter = true;
    parameter.stringChangingText = "label";
    parameter.stringDisplayText = &text;
    parameter.hasColorParameter = true;
    parameter.spriteToChangeColor = device.GetComponent<SpriteRenderer>();
    // Dereferenced without a test, so BuildSource must have set the indicator first.
    GameObject& lit = *source.indicator.Get();
    // The overlay's parameter declares no string or colour of its own; it only names the sprite to
    // tint and is reached through the parent's child list.
    auto& overlay = lit.AddComponent<ParameterBehaviour>();
    overlay.spriteToChangeColor = lit.GetComponent<SpriteRenderer>();
    parameter.childSpriteRenders.emplace_back(overlay);
    source.parameterBehaviour = &parameter;
}

GameObject& BuildSwitch(Scene& scene) {
    const ItemPicture& off = CachedPicture("switch/off", PaintSwitchOff);
    const ItemPicture& on = CachedPicture("switch/on", PaintSwitchOnOverlay);
    GameObject& device = BuildPictureItem(scene, "Switch", off, DeviceBody(0.4f));
    SignalSource& source = BuildSource(device, on, "click_switch");
    AddSwitchParameter(device, source, off);
    // This listener joins the click that BuildSource already added, so one tap both sounds and
    // flips the signal.
    device.GetComponent<Interactable>()->onInteract.AddListener(source, &SignalSource::TurnSignal);
    return device;
}

GameObject& BuildPushButton(Scene& scene) {
    const ItemPicture& off = CachedPicture("push button/off", PaintPushButtonOff);
    const ItemPicture& on = CachedPicture("push button/on", PaintPushButtonOnOverlay);
    GameObject& device = BuildPictureItem(scene, "Push Button", off, DeviceBody(0.5f));
    SignalSource& source = BuildSource(device, on, "click_button");
    auto& trigger = device.AddComponent<ButtonTrigger>();
    trigger.source = &source;
    // Trigger and source share one lit child, so both refer to the same lamp.
    trigger.indicator = source.indicator;
    // The tap goes to Press and not to TurnSignal, which would leave the output flipped until the
    // next tap.
    device.GetComponent<Interactable>()->onInteract.AddListener(trigger, &ButtonTrigger::Press);
    return device;
}

}  // namespace

StarterItem SwitchItem() {
    StarterItem item;
    item.id = kSwitchId;
    item.name = "Switch";
    item.description = "A wall switch. Wire it to anything and flip it on and off.";
    item.category = ItemCategory::Energetic;
    // The icon shows the switch thrown, while the built device starts from the off picture with
    // the lit look on a separate child.
    item.picture = PaintSwitchOn;
    item.build = BuildSwitch;
    return item;
}

StarterItem PushButtonItem() {
    StarterItem item;
    item.id = kPushButtonId;
    item.name = "Push Button";
    item.description = "Press it and whatever it is wired to fires once, on and off again.";
    item.category = ItemCategory::Energetic;
    item.picture = PaintPushButtonOn;
    item.build = BuildPushButton;
    return item;
}

void RegisterSignalContent() {
    // LookOf goes in as a function, so its textures are painted only when a look is first asked
    // for.
    RegisterCableTemplates(LookOf);
    Templates::Register(WireDeleter::kTemplateName, BuildDeleterHandle);
    RegisterStarterItem(SwitchItem());
    RegisterStarterItem(PushButtonItem());
}

}  // namespace qb
