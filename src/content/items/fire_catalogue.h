// The fire and breakage items: the fragile glass pane and vase on the Prop page, the torch and
// the fire extinguisher on the Pyrotechnic page, with the flame, burst and debris templates
// they and the wooden props use. Ids are listed in docs/catalogue.md.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

StarterItem GlassPaneItem();
StarterItem VaseItem();
StarterItem TorchItem();
StarterItem FireExtinguisherItem();

// Every item above, in id order.
std::vector<StarterItem> FireCatalogue();
// Registers the effect and debris templates, then every item's template and catalogue record.
// Call once at start-up, after the starter catalogue; calling it again re-registers the same.
void RegisterFireCatalogue();

}  // namespace qb
