// The fruit creatures' icons as sprites: for the inventory, the control panel and the lines of
// the statistics screen (looked up there by the creature kind's statistic key).
#pragma once

#include <optional>
#include <string_view>

#include "content/art/creature_art.h"
#include "platform/render/sprite.h"

namespace qb {

// The icon sprite of a fruit, painted once per process.
SpritePtr CreatureIconSprite(FruitKind fruit);

// The fruit whose statistic key (its name: "Apple", "Orange", "Lemon", "Watermelon", "Grape")
// this is, if any.
std::optional<FruitKind> FruitOfStatisticKey(std::string_view key);

// Gives the statistics screen the creature heads for its lines.
void RegisterCreatureStatisticIcons();

}  // namespace qb
