// The special explosives' listing; see special_explosive_catalogue.h.
#include "content/items/special_explosive_catalogue.h"

#include "content/items/explosive_effects.h"

namespace qb {

// Gathers the seven special explosives into a list made anew on each call, and registers the
// effect templates before going through that list item by item.
std::vector<StarterItem> SpecialExplosiveCatalogue() {
    return {FlashbangItem(),   NailGrenadeItem(), SmokeGrenadeItem(), LandmineItem(),
            FallingMineItem(), FireworkItem(),    NuclearBombItem()};
}

void RegisterSpecialExplosiveCatalogue() {
    RegisterExplosiveEffectTemplates();
    for (const StarterItem& item : SpecialExplosiveCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
