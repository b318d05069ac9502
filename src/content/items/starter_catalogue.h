// The starter catalogue: the built-in props and small gadgets the player finds on the Prop
// page, with their templates, icons and catalogue records. Ids are listed in docs/catalogue.md.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

// Every starter item in listing order (id order).
std::vector<StarterItem> StarterCatalogue();
// Registers the effect templates, every item's template and its catalogue record. Call once
// at start-up, before any scene builds its inventory; calling it again re-registers the same.
void RegisterStarterCatalogue();

}  // namespace qb
