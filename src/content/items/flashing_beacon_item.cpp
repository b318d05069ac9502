// The flashing beacon: a red warning light that blinks for as long as it exists. The flash is a
// child holding the glow picture and a red point light; FlashingObjectBehaviour hides it for a
// moment every half second, and LightScaler keeps the light in proportion when the beacon is
// resized.
#include "content/art/art_units.h"
#include "content/art/beacon_art.h"
#include "content/art/item_icon_art.h"
#include "content/items/item_body.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/render/light_2d.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "world/flashing_object_behaviour.h"
#include "world/light_scaler.h"

namespace qb {
namespace {

constexpr int kBeaconId = 1034;
constexpr const char* kBeaconName = "Flashing Beacon";

const ItemPicture& FlashPicture() {
    return CachedPicture("beacon/flash", PaintBeaconFlash);
}

GameObject& BuildBeacon(Scene& scene) {
    const ItemPicture& picture =
        CachedPicture("beacon/body", [] { return PaintBeacon(kBeaconId); });
    ItemBody body;
    body.mass = 1.2f;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.6f, 0.1f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Hard};
    body.floatage = 1.3f;
    GameObject& beacon = scene.CreateObject(kBeaconName);
    SpriteRenderer& renderer = AddItemSprite(beacon, picture);
    AddItemBody(beacon, body, picture);

    GameObject& flash = scene.CreateObject("Flash", &beacon.transform());
    flash.transform().SetLocalPosition(BeaconDomeOffset());
    auto& glow = AddItemSprite(flash, FlashPicture(), renderer.sortingOrder + 1);
    // The glow adds light rather than covering what is behind it, and shines in the dark.
    MaterialPtr additive = Material::Create();
    additive->blend = BlendMode::Additive;
    additive->lit = false;
    glow.SetSharedMaterial(additive);
    auto& light = flash.AddComponent<PointLight2D>();
    light.color = {1.0f, 0.25f, 0.15f, 1};
    light.intensity = 1.5f;
    light.innerRadius = 0.3f;
    light.outerRadius = 3.5f;
    auto& scaler = flash.AddComponent<LightScaler>();
    scaler.parentTransform = &beacon;
    scaler._light = &light;

    auto& flashing = beacon.AddComponent<FlashingObjectBehaviour>();
    flashing.flashTime = 0.5f;
    flashing.objectToFlash = &flash;
    return beacon;
}

// The beacon lit, as the icon shows it.
Image PaintLitBeacon() {
    const Image beacon = PaintBeacon(kBeaconId);
    const Image& flash = FlashPicture().image;
    const Vec2 dome = BeaconDomeOffset() * static_cast<float>(kPixelsPerUnit);
    return StackPictures(beacon, flash,
                         {(beacon.width - flash.width) / 2 + RoundToInt(dome.x),
                          (beacon.height - flash.height) / 2 + RoundToInt(dome.y)});
}

}  // namespace

StarterItem FlashingBeaconItem() {
    StarterItem item;
    item.id = kBeaconId;
    item.name = kBeaconName;
    item.description = "A red warning light that never, ever stops blinking.";
    item.picture = PaintLitBeacon;
    item.build = BuildBeacon;
    return item;
}

}  // namespace qb
