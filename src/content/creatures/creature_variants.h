// The special fruit creatures of the Entity page: the Zombie Apple, an apple that is a zombie
// from the moment it appears and paces toward the nearest living creature, and the Spider
// Grape, a grape that hops and bursts into its many-legged spider form. The spider form is a
// template of its own (kGrapeSpiderTemplate), not on the page: a grape's main part names it as
// its spider variant.
#pragma once

#include <string>

#include "content/items/starter_item.h"

namespace qb {

inline constexpr int kZombieAppleId = 2005;
inline constexpr int kSpiderGrapeId = 2006;
inline const std::string kGrapeSpiderTemplate = "Creature/Grape Spider";

StarterItem ZombieAppleItem();
StarterItem SpiderGrapeItem();
// Registers the spider form's template.
void RegisterCreatureVariantTemplates();

}  // namespace qb
