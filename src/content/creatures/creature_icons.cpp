// Creature icon sprites; see creature_icons.h.
#include "content/creatures/creature_icons.h"

#include <string>

#include "content/items/item_picture.h"
#include "frontend/statistics_screen.h"
#include "platform/render/texture.h"

namespace qb {

namespace {

// The head alone, without the icon frame: for icons as small as a line of text, where the frame
// would leave the face too small to see.
SpritePtr HeadSprite(FruitKind fruit) {
    const bool stem = fruit == FruitKind::Apple || fruit == FruitKind::Grape;
    const BodyPartKind part = fruit == FruitKind::Grape ? BodyPartKind::Body : BodyPartKind::Head;
    return CachedPicture(std::string("creature head/") + FruitName(fruit),
                         [=] { return PaintCreaturePart(fruit, part, 24, stem ? 28 : 24, 7).skin; })
        .sprite;
}

}  // namespace

SpritePtr CreatureIconSprite(FruitKind fruit) {
    return CachedPicture(std::string("creature icon/") + FruitName(fruit),
                         [fruit] { return PaintCreatureIcon(fruit); })
        .sprite;
}

std::optional<FruitKind> FruitOfStatisticKey(std::string_view key) {
    for (FruitKind fruit : {FruitKind::Apple, FruitKind::Orange, FruitKind::Lemon,
                            FruitKind::Watermelon, FruitKind::Grape})
        if (key == FruitName(fruit)) return fruit;
    return std::nullopt;
}

void RegisterCreatureStatisticIcons() {
    StatisticsScreen::SetIconLookup([](std::string_view key) -> std::optional<UiIcon> {
        const std::optional<FruitKind> fruit = FruitOfStatisticKey(key);
        if (!fruit) return std::nullopt;
        const SpritePtr sprite = HeadSprite(*fruit);
        if (!sprite || !sprite->texture()) return std::nullopt;
        UiIcon icon;
        icon.glTexture = sprite->texture()->GpuId();
        if (!icon.IsValid()) return std::nullopt;
        return icon;
    });
}

}  // namespace qb
