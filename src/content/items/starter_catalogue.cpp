// The starter catalogue's listing; see starter_catalogue.h.
#include "content/items/starter_catalogue.h"

#include <algorithm>

#include "content/items/item_parts.h"
#include "content/items/starter_items.h"

namespace qb {

// Joins the props and the separately built gadgets into one list sorted by id, and registers each
// item after the shared effects.
std::vector<StarterItem> StarterCatalogue() {
    std::vector<StarterItem> items = PropItems();
    for (StarterItem item :
         {OilLanternItem(), ShopSignItem(), RubberDuckItem(), GiftBoxItem(), FlashingBeaconItem(),
          StringLightsItem(), SnowGlobeItem(), LooseBricksItem(), SnowCloudItem(),
          PartyBalloonItem(), SecurityMonitorItem()})
        items.push_back(std::move(item));
    // The gadgets were appended after all the props, so only this sort mixes them in by id; items
    // with equal ids keep their order, prop before gadget.
    std::stable_sort(items.begin(), items.end(),
                     [](const StarterItem& a, const StarterItem& b) { return a.id < b.id; });
    return items;
}

void RegisterStarterCatalogue() {
    RegisterItemEffects();
    for (const StarterItem& item : StarterCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
