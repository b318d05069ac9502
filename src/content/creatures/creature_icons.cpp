// Creature icon sprites; see creature_icons.h.
#include "content/creatures/creature_icons.h"

#include <string>

#include "content/items/item_picture.h"
#include "frontend/statistics_screen.h"
#include "platform/render/texture.h"

namespace qb {

namespace {

const char* FruitName(FruitKind fruit) {
    switch (fruit) {
        case FruitKind::Apple: return "Apple";
        case FruitKind::Orange: return "Orange";
        case FruitKind::Lemon: return "Lemon";
        case FruitKind::Watermelon: return "Watermelon";
        case FruitKind::Grape: return "Grape";
    }
    return "";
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
        const SpritePtr sprite = CreatureIconSprite(*fruit);
        if (!sprite || !sprite->texture()) return std::nullopt;
        UiIcon icon;
        icon.glTexture = sprite->texture()->GpuId();
        if (!icon.IsValid()) return std::nullopt;
        return icon;
    });
}

}  // namespace qb
