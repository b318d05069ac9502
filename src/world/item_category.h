// ItemCategory: the inventory page an item is listed on, stored as an integer in files. Each
// category owns a fixed range of catalogue ids so that items added later never collide (the
// table lives in docs/catalogue.md; ids are stable forever once given).
#pragma once

#include <optional>
#include <string_view>

namespace qb {

enum class ItemCategory : int {
    Prop = 0,
    Entity = 1,  // creatures
    Firearm = 2,
    Melee = 3,
    Medicine = 4,
    Energetic = 5,
    Pyrotechnic = 6,
    Transport = 7,
    Cloth = 8,
    Contraption = 9,
};
inline constexpr int kItemCategoryCount = 10;

// "Prop", "Entity", ... ; "Unknown" for a value outside the enumeration.
std::string_view ItemCategoryName(ItemCategory category);
// The category of a stored integer; nothing when it is outside 0..9.
std::optional<ItemCategory> ItemCategoryFromInt(int value);

// Catalogue ids reserved for a category: props 1000-1999, creatures 2000-2999, ... ,
// contraption entries 10000-10999. A few ids older files already use stand outside these
// ranges and are listed in docs/catalogue.md.
struct ItemIdRange {
    int first = 0, last = 0;
    constexpr bool Contains(int id) const { return id >= first && id <= last; }
};
constexpr ItemIdRange ItemIdRangeOf(ItemCategory category) {
    int base = (static_cast<int>(category) + 1) * 1000;
    return {base, base + 999};
}

}  // namespace qb
