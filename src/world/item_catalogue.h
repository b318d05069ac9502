// ItemCatalogue: the process-wide list of built-in items, filled by the content at start-up
// and read by every inventory, by contraption and mod loading (items are referred to by id)
// and by `quobble --catalogue`.
//  - Items are listed in id order whatever order they were registered in, so each category's
//    page shows its items by id however the content files happen to register them.
//  - Ids are unique: registering an id again replaces the earlier record with a log line.
//  - An id outside its category's reserved range is accepted with a warning, so a mistake in
//    new content shows at once without breaking the files that already use the id.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "world/item_data.h"

namespace qb {

namespace ItemCatalogue {
void Register(ItemData item);
// The record with that id, or nullptr.
const ItemData* Find(int itemId);
const std::vector<ItemData>& All();
// Empties the catalogue (tests build their own).
void Clear();
// Every item as {"id", "name", "category", "description"}, in listing order; "category" is
// the category's name.
nlohmann::ordered_json ToJson();
}  // namespace ItemCatalogue

}  // namespace qb
