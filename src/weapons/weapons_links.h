// Weapons links: the weapons' answers to the late-bound slots of the folders below them: the
// world's (world/world_links.h: the fired objects that clearing the world removes, the blade
// connector an object carries), a hand telling a held gun or blade who holds it, and the
// "Detach" rows of a gun's context menu.
#pragma once

namespace qb {

// Installs the weapons' answers; call once per process at start-up, before any scene exists
// (a second call asserts).
void InstallWeaponsLinks();

}  // namespace qb
