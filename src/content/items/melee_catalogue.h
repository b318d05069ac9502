// The Melee page: knife, sword, spear, axe, pitchfork and throwing knife, and the two spiked
// props of the Prop page, the spike strip and the bed of nails (melee_items.cpp). Ids are listed
// in docs/catalogue.md.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

// Every item above, in id order: the Melee page first, then the two props.
std::vector<StarterItem> MeleeCatalogue();
// Registers every item's template and catalogue record. Call once at start-up; calling it
// again re-registers the same.
void RegisterMeleeCatalogue();

}  // namespace qb
