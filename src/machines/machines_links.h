// Machines links: the cables' and the parameters' answers to the late-bound slots of the folders
// below them (the world's wire display switch, the bombs' countdown number).
#pragma once

namespace qb {

// Installs the answers; call once per process at start-up, before any scene exists (a second
// call asserts).
void InstallMachinesLinks();

}  // namespace qb
