// The snow globe: a fir tree in the snow, or, when its StartRandomAction comes up as the globe
// appears, the rarer snowman with gold glitter. SnowGlobeVariants makes the switch: the second
// picture, the glitter shown, the snow hidden. Snow and glitter are children over the glass,
// kept in front of the globe by its DynamicLayerGroup. Hands can hold it.
#include "content/art/item_icon_art.h"
#include "content/art/snow_globe_art.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "world/dynamic_layer_group.h"
#include "world/snow_globe_variants.h"
#include "world/start_random_action.h"

namespace qb {
namespace {

constexpr int kGlobeId = 1036;
constexpr const char* kGlobeName = "Snow Globe";
constexpr float kSnowmanChance = 30;  // percent

SnowGlobeStyle Variant(bool second) {
    SnowGlobeStyle style;
    style.secondVariant = second;
    return style;
}
const ItemPicture& GlobePicture(bool second) {
    return CachedPicture(second ? "snow globe/snowman" : "snow globe/fir",
                         [=] { return PaintSnowGlobe(kGlobeId, Variant(second)); });
}
const ItemPicture& FlurryPicture(bool second) {
    return CachedPicture(second ? "snow globe/glitter" : "snow globe/snow",
                         [=] { return PaintSnowGlobeFlurry(kGlobeId, Variant(second)); });
}

GameObject& BuildSnowGlobe(Scene& scene) {
    ItemBody body;
    body.mass = 1.2f;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.5f, 0.1f};
    body.sounds = {SoundMaterial::Glass, ImpactStrength::Soft};
    body.floatage = 1.1f;
    GameObject& globe = scene.CreateObject(kGlobeName);
    SpriteRenderer& renderer = AddItemSprite(globe, GlobePicture(false));
    AddItemBody(globe, body, GlobePicture(false));
    AddGrip(globe, {0, -0.3f});

    GameObject& snow = scene.CreateObject("Snow", &globe.transform());
    SpriteRenderer& snowRenderer =
        AddItemSprite(snow, FlurryPicture(false), renderer.sortingOrder + 1);
    GameObject& glitter = scene.CreateObject("Glitter", &globe.transform());
    SpriteRenderer& glitterRenderer =
        AddItemSprite(glitter, FlurryPicture(true), renderer.sortingOrder + 1);
    glitter.SetActive(false);

    auto& variants = globe.AddComponent<SnowGlobeVariants>();
    variants.secondVariantTexture = GlobePicture(true).sprite;
    variants.firstVariantGameObject = &snow;
    variants.secondVariantGameObject = &glitter;
    variants._spriteRenderer = &renderer;
    auto& surprise = globe.AddComponent<StartRandomAction>();
    surprise.chance = kSnowmanChance;
    surprise.onEventTriggered.AddListener(variants, &SnowGlobeVariants::SetSecondVariant);

    auto& layers = globe.AddComponent<DynamicLayerGroup>();
    layers.mainSpriteRenderer = &renderer;
    layers.spriteRenderers = {&snowRenderer, &glitterRenderer};
    return globe;
}

Image PaintSnowyGlobe() {
    return StackPictures(GlobePicture(false).image, FlurryPicture(false).image, {0, 0});
}

}  // namespace

StarterItem SnowGlobeItem() {
    StarterItem item;
    item.id = kGlobeId;
    item.name = kGlobeName;
    item.description = "A tiny winter under glass. Some hold a snowman instead.";
    item.picture = PaintSnowyGlobe;
    item.build = BuildSnowGlobe;
    return item;
}

}  // namespace qb
