/*
 * Fills the late-bound slots by running the tools, creatures and machines installers in turn.
 */
#include "app/all_links.h"

#include "creatures/creatures_links.h"
#include "machines/machines_links.h"
#include "tools/tools_links.h"

namespace qb {

void InstallAllLinks() {
    InstallToolsLinks();
    InstallCreaturesLinks();
    InstallMachinesLinks();
}

}  // namespace qb
