// The tools', creatures' and weapons' answers to the slots below them, installed once for this
// binary as at start-up.
#include "support/creature_links.h"
#include "support/links_environment.h"
#include "weapons/weapons_links.h"

namespace {
void InstallAll() {
    qb::test::InstallToolsAndCreaturesLinks();
    qb::InstallWeaponsLinks();
}
const testing::Environment* const kLinks =
    testing::AddGlobalTestEnvironment(new qb::test::LinksEnvironment(&InstallAll));
}  // namespace
