// The tools', the creatures' and the machines' answers to the slots below them, installed once for
// this binary as at start-up.
#include "machines/machines_links.h"
#include "support/creature_links.h"
#include "support/links_environment.h"

namespace {
void InstallLinks() {
    qb::test::InstallToolsAndCreaturesLinks();
    qb::InstallMachinesLinks();  // the parameters' answer to the timer bombs
}
const testing::Environment* const kLinks =
    testing::AddGlobalTestEnvironment(new qb::test::LinksEnvironment(&InstallLinks));
}  // namespace
