// Every folder's answers to the slots below it, installed once for this binary as the game does
// at start-up.
#include "app/all_links.h"
#include "support/links_environment.h"

namespace {
const testing::Environment* const kLinks =
    testing::AddGlobalTestEnvironment(new qb::test::LinksEnvironment(&qb::InstallAllLinks));
}  // namespace
