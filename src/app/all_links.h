// All links: every folder's answers to the late-bound slots of the folders below it, installed
// in one place so that the game, its test binaries and the benchmarks start up alike.
#pragma once

namespace qb {

// Runs each folder's installer (tools, creatures, then weapons); call once per process, before
// any scene exists. A second call asserts.
void InstallAllLinks();

}  // namespace qb
