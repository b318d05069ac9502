// The Firearm page's listing; see firearm_catalogue.h.
#include "content/items/firearm_catalogue.h"

namespace qb {

std::vector<StarterItem> FirearmCatalogue() {
    std::vector<StarterItem> items = FirearmItems();
    // The temporary list lives until the loop ends, so its items can be moved out; appending them
    // after the guns sets the order.
    for (StarterItem& item : AttachmentItems()) items.push_back(std::move(item));
    return items;
}

void RegisterFirearmCatalogue() {
    for (const StarterItem& item : FirearmCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
