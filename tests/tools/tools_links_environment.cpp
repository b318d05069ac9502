// The tools' answers to the world's slots, installed once for this binary as at start-up.
#include "support/links_environment.h"
#include "tools/tools_links.h"

namespace {
const testing::Environment* const kLinks =
    testing::AddGlobalTestEnvironment(new qb::test::LinksEnvironment(&qb::InstallToolsLinks));
}  // namespace
