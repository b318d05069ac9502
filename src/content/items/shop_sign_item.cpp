// The shop sign: a wooden board with its word on a child sprite. LocalScaleFix turns the word
// back when the sign is spawned mirrored, so it always reads "OPEN"; DynamicLayerGroup keeps
// the word in front of the board when the sign's drawing layer is changed.
#include "content/art/item_icon_art.h"
#include "content/art/shop_sign_art.h"
#include "content/items/item_body.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "world/dynamic_layer_group.h"
#include "world/local_scale_fix.h"

namespace qb {
namespace {

constexpr int kSignId = 1025;
constexpr const char* kWord = "OPEN";

const ItemPicture& BoardPicture() {
    return CachedPicture("shop sign/board", [] { return PaintShopSignBoard(kSignId); });
}
const ItemPicture& LetteringPicture() {
    return CachedPicture("shop sign/lettering", [] { return PaintSignLettering(kWord); });
}

GameObject& BuildShopSign(Scene& scene) {
    ItemBody body;
    body.mass = 3;
    body.shape = ItemShape::Box({1.25f, 0.625f});
    body.surface = {1, 0.6f, 0.05f};
    body.sounds = {SoundMaterial::Wood, ImpactStrength::Soft};
    body.floatage = 1.8f;
    GameObject& sign = scene.CreateObject("Shop Sign");
    SpriteRenderer& board = AddItemSprite(sign, BoardPicture());
    AddItemBody(sign, body, BoardPicture());

    GameObject& lettering = scene.CreateObject("Lettering", &sign.transform());
    SpriteRenderer& word = AddItemSprite(lettering, LetteringPicture(), board.sortingOrder + 1);
    sign.AddComponent<LocalScaleFix>().objectsToFixLocalScale = {&lettering};
    auto& layers = sign.AddComponent<DynamicLayerGroup>();
    layers.mainSpriteRenderer = &board;
    layers.spriteRenderers = {&word};
    return sign;
}

// The board with its word, centred, as one picture.
Image PaintWholeSign() {
    const Image& board = BoardPicture().image;
    const Image& word = LetteringPicture().image;
    return StackPictures(board, word,
                         {(board.width - word.width) / 2, (board.height - word.height) / 2});
}

}  // namespace

StarterItem ShopSignItem() {
    StarterItem item;
    item.id = kSignId;
    item.name = "Shop Sign";
    item.description = "Says OPEN the right way round, whichever way you hang it.";
    item.picture = PaintWholeSign;
    item.build = BuildShopSign;
    return item;
}

}  // namespace qb
