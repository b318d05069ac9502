// The explosives on the Pyrotechnic page: the grenade (a 3 s fuse once its pin is pulled), the
// timer bomb (a countdown shown on its case, 10 s unless set otherwise), the contact bomb (goes
// off on a hard knock), the dynamite stick (a 4 s fuse that fizzes while it burns) and the
// explosive barrel (set off by any blast that reaches it). Each goes off through BombBehaviour
// with the blast effects of content/items/blast_effects.h. Ids are listed in
// docs/catalogue.md.
//
// Tuning, in world units (32 pixels each; a fruit creature stands about 1.5 tall, 100 health
// per part): damage is the base at 3 units and grows as 3 / distance, so a grenade's 40-60
// kills a part within 1 unit (120-180) and wounds at 5 (24-36) inside its 6-unit reach; its
// push of 400 adds about 8 units/s to every body it reaches, whatever its mass, which knocks a
// creature over and throws crates. Barrels reach 5 units, so barrels a unit or two apart set
// each other off.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

StarterItem GrenadeItem();
StarterItem TimerBombItem();
StarterItem ContactBombItem();
StarterItem DynamiteItem();
StarterItem ExplosiveBarrelItem();

// Every item above, in id order.
std::vector<StarterItem> ExplosiveCatalogue();
// Registers the blast effects, then every item's template and catalogue record. Call once at
// start-up.
void RegisterExplosiveCatalogue();

}  // namespace qb
