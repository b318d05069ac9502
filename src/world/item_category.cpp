/*
 * Converts category values to names and stored integers to categories, with a bounds check in both
 * directions.
 */
#include "world/item_category.h"

#include <array>

namespace qb {

namespace {
// Indexed by the enumerator's value, so the order must follow the enum: Melee is 3 and stands
// fourth.
constexpr std::array<std::string_view, kItemCategoryCount> kNames = {
    "Prop",      "Entity",      "Firearm",   "Melee", "Medicine",
    "Energetic", "Pyrotechnic", "Transport", "Cloth", "Contraption"};
}

std::string_view ItemCategoryName(ItemCategory category) {
    auto index = static_cast<int>(category);
    return index >= 0 && index < kItemCategoryCount ? kNames[static_cast<size_t>(index)]
                                                    : "Unknown";
}

std::optional<ItemCategory> ItemCategoryFromInt(int value) {
    if (value < 0 || value >= kItemCategoryCount) return std::nullopt;
    return static_cast<ItemCategory>(value);
}

}  // namespace qb
