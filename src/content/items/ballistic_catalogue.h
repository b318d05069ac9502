// The guns that fire objects, on the Firearm page: the crossbow, whose bolts wound what they
// strike and are gone, and the grenade launcher, whose shells fly nose-first trailing smoke and
// set off their charge on impact: a small bomb (BombBehaviour) that blasts what is near. Ids are
// listed in docs/catalogue.md.
#pragma once

#include <string>
#include <vector>

#include "content/items/starter_item.h"

namespace qb {

inline const std::string kBoltTemplate = "Projectile/Crossbow Bolt";
inline const std::string kShellTemplate = "Projectile/Grenade Shell";
inline const std::string kShellPuffTemplate = "Effect/Shell Puff";

StarterItem CrossbowItem();
StarterItem GrenadeLauncherItem();

// Every item above, in id order.
std::vector<StarterItem> BallisticCatalogue();
// Registers the projectile and effect templates, then every item's template and catalogue
// record. Call once at start-up, after the starter catalogue (the bolts use its dust puff).
void RegisterBallisticCatalogue();

}  // namespace qb
