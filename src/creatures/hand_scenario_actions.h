// The hands' scenario actions and dump field (docs/scenarios-hands.md): a creature's hand
// grabs, releases and uses an item; every hand reports what it holds.
#pragma once

namespace qb {

// Registers "grab", "release" and "use" and the hands' "hand" field. Safe to call twice.
void RegisterHandScenarioActions();

}  // namespace qb
