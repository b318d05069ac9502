/*
 * Keeps one vector of records sorted by item id. Registering finds the insertion point by binary
 * search, lookup scans from the front, and the listing and JSON export walk the same vector, so
 * both come out in id order. Pointers and references handed out lead into that vector, so a later
 * registration or clearing can leave them dangling.
 */
#include "world/item_catalogue.h"

#include <algorithm>

#include "platform/core/log.h"

namespace qb {
namespace ItemCatalogue {

namespace {
// Built on first use, so registering works even from another file's static initialiser.
std::vector<ItemData>& Items() {
    static std::vector<ItemData> items;
    return items;
}
}  // namespace

void Register(ItemData item) {
    if (!ItemIdRangeOf(item.itemCategory).Contains(item.itemId))
        Log::Warning("[catalogue] item " + std::to_string(item.itemId) + " \"" + item.name +
                     "\" lies outside the id range of " +
                     std::string(ItemCategoryName(item.itemCategory)));
    for (ItemData& existing : Items()) {
        if (existing.itemId != item.itemId) continue;
        Log::Warning("[catalogue] item id " + std::to_string(item.itemId) +
                     " registered twice; the later record replaces \"" + existing.name + "\"");
        // The ids are equal, so overwriting in place keeps the order; the log line must come
        // first, while the old name still exists.
        existing = std::move(item);
        return;
    }
    auto& items = Items();
    // With 1001 and 1003 stored, 1002 goes in before 1003.
    auto place = std::upper_bound(items.begin(), items.end(), item.itemId,
                                  [](int id, const ItemData& other) { return id < other.itemId; });
    items.insert(place, std::move(item));
}

const ItemData* Find(int itemId) {
    for (const ItemData& item : Items())
        if (item.itemId == itemId) return &item;
    return nullptr;
}

const std::vector<ItemData>& All() {
    return Items();
}

void Clear() {
    Items().clear();
}

nlohmann::ordered_json ToJson() {
    auto list = nlohmann::ordered_json::array();
    for (const ItemData& item : Items()) {
        nlohmann::ordered_json entry;
        entry["id"] = item.itemId;
        entry["name"] = item.itemName;
        entry["category"] = std::string(ItemCategoryName(item.itemCategory));
        entry["description"] = item.itemDescriprion;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace ItemCatalogue
}  // namespace qb
