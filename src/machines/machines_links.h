// Machines links: the cables' answers to the late-bound slots of the folders below them (the
// world's wire display switch).
#pragma once

namespace qb {

// Installs the answers; call once per process at start-up, before any scene exists (a second
// call asserts).
void InstallMachinesLinks();

}  // namespace qb
