// Creatures links: the creatures' answers to the late-bound slots of the folders below them:
// the world's (world/world_links.h: a PhysicalBehaviour's living reference, a body part's
// wound decal, mirroring a whole humanoid) and the context menu's (tools/context_actions.h:
// the player controller's own following of a humanoid), and the control panel's hand buttons.
#pragma once

namespace qb {

// Installs the creatures' answers; call once per process at start-up, before any scene exists
// (a second call asserts). Each answer finds the live objects when called.
void InstallCreaturesLinks();

}  // namespace qb
