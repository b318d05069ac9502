// The tools' and the creatures' answers to the slots below them, installed once for this binary
// as at start-up.
#include "support/creature_links.h"
#include "support/links_environment.h"

namespace {
const testing::Environment* const kLinks = testing::AddGlobalTestEnvironment(
    new qb::test::LinksEnvironment(&qb::test::InstallToolsAndCreaturesLinks));
}  // namespace
