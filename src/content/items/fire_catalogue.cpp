// The fire and breakage items' listing; see fire_catalogue.h.
#include "content/items/fire_catalogue.h"

#include "content/items/fire_props.h"

namespace qb {

std::vector<StarterItem> FireCatalogue() {
    return {GlassPaneItem(), VaseItem(), TorchItem(), FireExtinguisherItem()};
}

void RegisterFireCatalogue() {
    RegisterFirePropTemplates();
    for (const StarterItem& item : FireCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
