// The party balloon: a light rubber balloon that floats upward, its string hanging down
// (FloatUpright turns it back after a knock). Every balloon
// takes its own colour: its sprite is drawn through the recolouring material, which paints
// the masked rubber in "_TargetColor" keeping its shading; the colour is drawn from the
// scene's random source as the balloon is made, and RandomShaderColor switches the mask on
// (and repaints from the item's colour parameter, once it has one).
#include "content/art/balloon_art.h"
#include "content/items/float_upright.h"
#include "content/items/item_body.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "world/random_shader_color.h"

namespace qb {
namespace {

constexpr int kBalloonId = 1039;
constexpr const char* kBalloonName = "Party Balloon";
const Color kPartyColours[] = {{0.92f, 0.22f, 0.26f, 1}, {0.98f, 0.62f, 0.15f, 1},
                               {0.98f, 0.86f, 0.25f, 1}, {0.30f, 0.78f, 0.40f, 1},
                               {0.25f, 0.55f, 0.95f, 1}, {0.72f, 0.38f, 0.92f, 1},
                               {0.98f, 0.48f, 0.75f, 1}};

const TexturePtr& MaskTexture() {
    static const TexturePtr mask = Texture::FromImage(PaintBalloonMask(kBalloonId));
    return mask;
}

GameObject& BuildBalloon(Scene& scene) {
    const ItemPicture& picture =
        CachedPicture("party balloon/rubber", [] { return PaintBalloon(kBalloonId); });
    ItemBody body;
    body.mass = 0.05f;
    body.drag = 1.2f;
    body.angularDrag = 1.5f;
    body.gravityScale = -0.15f;  // lighter than air: it rises, slowly
    body.shape = ItemShape::Circle(BalloonRadius(), BalloonBodyOffset());
    body.surface = {1, 0.4f, 0.5f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Soft};
    body.soundSpeed = 2.5f;
    body.floatage = 6;
    GameObject& balloon = scene.CreateObject(kBalloonName);
    SpriteRenderer& renderer = AddItemSprite(balloon, picture);
    AddItemBody(balloon, body, picture);
    balloon.AddComponent<FloatUpright>();  // string down, even after a knock

    MaterialPtr recolour = Material::Create("Quobble/ColorMask");
    recolour->SetTexture("_MaskTex", MaskTexture());
    const int pick = scene.random().Range(0, static_cast<int>(std::size(kPartyColours)));
    recolour->SetColor("_TargetColor", kPartyColours[pick]);
    renderer.SetSharedMaterial(recolour);
    auto& colour = balloon.AddComponent<RandomShaderColor>();
    colour.spritesWithMask = {&renderer};
    return balloon;
}

}  // namespace

StarterItem PartyBalloonItem() {
    StarterItem item;
    item.id = kBalloonId;
    item.name = kBalloonName;
    item.description = "Floats up and away. Every one comes in its own colour.";
    item.picture = [] {
        return RecolourMasked(PaintBalloon(kBalloonId), PaintBalloonMask(kBalloonId),
                              kPartyColours[0]);
    };
    item.build = BuildBalloon;
    return item;
}

}  // namespace qb
