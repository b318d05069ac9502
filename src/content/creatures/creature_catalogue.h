// The creatures of the Entity page: the four fruit humanoids, the grape and their zombie and
// spider variants. Ids are listed in
// docs/catalogue.md and never change.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

inline constexpr int kAppleId = 2000;
inline constexpr int kOrangeId = 2001;
inline constexpr int kLemonId = 2002;
inline constexpr int kWatermelonId = 2003;
inline constexpr int kGrapeId = 2004;

// Every creature, in id order.
std::vector<StarterItem> CreatureCatalogue();
// Registers every creature's template and catalogue record. Calling it again re-registers the
// same templates and keeps the records.
void RegisterCreatureCatalogue();

}  // namespace qb
