// The tools' and the creatures' answers to the slots below them, installed once for this binary
// as at start-up.
#include "creatures/creatures_links.h"
#include "support/links_environment.h"
#include "tools/tools_links.h"

namespace {
void InstallLinks() {
    qb::InstallToolsLinks();
    qb::InstallCreaturesLinks();
}

const testing::Environment* const kLinks =
    testing::AddGlobalTestEnvironment(new qb::test::LinksEnvironment(&InstallLinks));
}  // namespace
