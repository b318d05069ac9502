// The special explosives on the Pyrotechnic page: the flashbang, the nail and smoke grenades,
// the landmine, the falling mine, the firework and the nuclear bomb, with the effect templates
// they use. Ids are listed in docs/catalogue.md.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

StarterItem FlashbangItem();
StarterItem NailGrenadeItem();
StarterItem SmokeGrenadeItem();
StarterItem LandmineItem();
StarterItem FallingMineItem();
StarterItem FireworkItem();
StarterItem NuclearBombItem();

// Every item above, in id order.
std::vector<StarterItem> SpecialExplosiveCatalogue();
// Registers the effect templates, then every item's template and catalogue record. Call once at
// start-up, after the starter catalogue; calling it again re-registers the same.
void RegisterSpecialExplosiveCatalogue();

}  // namespace qb
