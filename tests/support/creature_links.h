// The answers the tools and the creatures give to the slots below them, installed together the
// way the game installs them at start-up; for the test binaries that build creatures.
#pragma once

#include "creatures/creatures_links.h"
#include "tools/tools_links.h"

namespace qb::test {

inline void InstallToolsAndCreaturesLinks() {
    InstallToolsLinks();
    InstallCreaturesLinks();
}

}  // namespace qb::test
